#pragma once

#include "platform/PopUpContainer.h"

class AlertPanel;
class QPushButton;

// A modal yes-or-no question over the dimmed screen. Its first button closes it with the answer
// "first", its second with "second"; nothing else closes it. Callers put the declining text on the
// first button and the accepting one on the second.
class TwoButtonAlert final : public PopUpContainer
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString firstBtnText READ firstBtnText WRITE setFirstBtnText NOTIFY firstBtnTextChanged)
    Q_PROPERTY(QString secondBtnText READ secondBtnText WRITE setSecondBtnText NOTIFY secondBtnTextChanged)

public:
    explicit TwoButtonAlert(QWidget *parent = nullptr);

    QString titleText() const { return m_titleText; }
    void setTitleText(const QString &text);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    QString firstBtnText() const { return m_firstBtnText; }
    void setFirstBtnText(const QString &text);
    QString secondBtnText() const { return m_secondBtnText; }
    void setSecondBtnText(const QString &text);

    AlertPanel *panelBox() const { return m_panel; }
    QPushButton *firstButton() const { return m_first; }
    QPushButton *secondButton() const { return m_second; }

signals:
    void titleTextChanged();
    void labelTextChanged();
    void firstBtnTextChanged();
    void secondBtnTextChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AlertPanel *m_panel = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_second = nullptr;
    QString m_titleText;
    QString m_labelText;
    QString m_firstBtnText;
    QString m_secondBtnText = QStringLiteral("OK");
};
