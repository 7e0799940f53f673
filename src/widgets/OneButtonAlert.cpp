/*
 * Shows a message whose only button is a label: the panel around it takes the click and closes the
 * pop-up with the answer "first". tell covers the whole life of such a message, from filling in
 * its texts to its deletion after closing.
 */
#include "OneButtonAlert.h"

#include "AlertPanel.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

OneButtonAlert::OneButtonAlert(QWidget *parent) : AlertPopUp(parent, 300)
{
    panelBox()->setClickable(true);
    // The button text is drawn on the panel, which as a whole acts as the button.
    m_button = new QLabel(panelBox());
    m_button->setObjectName(u"firstBtn"_s);
    m_button->setAlignment(Qt::AlignCenter);
    m_button->setFont(Theme::font(16, true));
    m_button->setStyleSheet(u"color: #0F766E; background: #F1F5F9; border-radius: %1px; padding: %2px;"_s
                                .arg(DeviceScreen::scaled(6))
                                .arg(DeviceScreen::scaled(8)));
    // Lets a tap on the label reach the panel, which holds the only click handler.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setTextFormat(Qt::PlainText);
    m_button->hide();
    panelBox()->buttonArea()->addWidget(m_button);

    connect(panelBox(), &AlertPanel::clicked, this, [this] { close(true, u"first"_s); });
}

OneButtonAlert *OneButtonAlert::tell(QWidget *over, const QString &title, const QString &text)
{
    auto *message = new OneButtonAlert(over);
    message->setTitleText(title);
    message->setLabelText(text);
    message->setFirstBtnText(u"OK"_s);
    // Deletion waits for the event loop, so other handlers of closed can still use the message.
    // Callers must not keep the returned pointer beyond that.
    connect(message, &PopUpContainer::closed, message, &QObject::deleteLater);
    message->open(over, true);
    return message;
}

void OneButtonAlert::showFirstBtnText(const QString &text)
{
    m_button->setText(text);
    // An empty text hides the label, but the panel stays clickable.
    m_button->setVisible(!text.isEmpty());
    panelBox()->setAccessibleName(text);
}
