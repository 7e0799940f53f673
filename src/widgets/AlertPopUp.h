#pragma once

#include "platform/popups/PopUpContainer.h"

class AlertPanel;

// What the message and the question pop-ups share: the skin MyAlert over a black layer at alpha 0.5,
// and a card in the middle with a title, a text and the buttons.
class AlertPopUp : public PopUpContainer
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString firstBtnText READ firstBtnText WRITE setFirstBtnText NOTIFY firstBtnTextChanged)

public:
    QString titleText() const;
    void setTitleText(const QString &text);
    QString labelText() const;
    void setLabelText(const QString &text);
    QString firstBtnText() const { return m_firstBtnText; }
    void setFirstBtnText(const QString &text);

    AlertPanel *panelBox() const { return m_panel; }

signals:
    void titleTextChanged();
    void labelTextChanged();
    void firstBtnTextChanged();

protected:
    // panelWidthAt160 is the widest the card gets, as a length at DPI class 160.
    AlertPopUp(QWidget *parent, int panelWidthAt160);

    // Shows the first button's new text.
    virtual void showFirstBtnText(const QString &text) = 0;
    // Fits the card to the screen's width and its texts.
    void refitPanel();

    void resizeEvent(QResizeEvent *event) override;

private:
    AlertPanel *m_panel = nullptr;
    int m_panelWidthAt160 = 0;
    QString m_firstBtnText;
};
