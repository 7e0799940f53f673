#pragma once

#include "platform/PopUpContainer.h"

class AlertPanel;
class QLabel;

// A modal message over the dimmed screen: a title, a text and one button. A tap anywhere on its
// panel closes it with the answer "first"; taps on the dimmed layer around the panel do nothing.
class OneButtonAlert final : public PopUpContainer
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString firstBtnText READ firstBtnText WRITE setFirstBtnText NOTIFY firstBtnTextChanged)

public:
    explicit OneButtonAlert(QWidget *parent = nullptr);

    QString titleText() const { return m_titleText; }
    void setTitleText(const QString &text);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    QString firstBtnText() const { return m_firstBtnText; }
    void setFirstBtnText(const QString &text);

    AlertPanel *panelBox() const { return m_panel; }

signals:
    void titleTextChanged();
    void labelTextChanged();
    void firstBtnTextChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AlertPanel *m_panel = nullptr;
    QLabel *m_button = nullptr;
    QString m_titleText;
    QString m_labelText;
    QString m_firstBtnText;
};
