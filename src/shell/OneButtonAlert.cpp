/*
 * Builds a dimmed pop-up whose centred panel is itself the button: a click on it closes the pop-up
 * with the answer "first". The setters keep a copy of each text, pass it to the panel or the
 * button label and then emit the change signal, even for an unchanged text.
 */
#include "OneButtonAlert.h"

#include "AlertPanel.h"
#include "MyAlert.h"
#include "platform/DeviceScreen.h"
#include "platform/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Leaves a margin of 16 scaled units on both sides, up to 300 units in width. At a scale of 1, a
// screen 320 wide gives 288 and one 480 wide gives 300.
int panelWidth(int screenWidth)
{
    return qMin(screenWidth - 2 * DeviceScreen::scaled(16), DeviceScreen::scaled(300));
}

} // namespace

OneButtonAlert::OneButtonAlert(QWidget *parent) : PopUpContainer(parent)
{
    setSkin(new MyAlert(this));
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.5);

    auto *centre = new QVBoxLayout(contentGroup());
    m_panel = new AlertPanel(contentGroup());
    m_panel->setClickable(true);
    centre->addStretch(1);
    centre->addWidget(m_panel, 0, Qt::AlignHCenter);
    centre->addStretch(1);

    // The button text is drawn on the panel, which as a whole acts as the button.
    m_button = new QLabel(m_panel);
    m_button->setObjectName(u"firstBtn"_s);
    m_button->setAlignment(Qt::AlignCenter);
    m_button->setFont(Theme::font(16, true));
    m_button->setStyleSheet(u"color: #0F766E; background: #F1F5F9; border-radius: %1px; padding: %2px;"_s
                                .arg(DeviceScreen::scaled(6))
                                .arg(DeviceScreen::scaled(8)));
    // Without this the label could take the tap itself, before the panel sees it.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setTextFormat(Qt::PlainText);
    m_button->hide();
    m_panel->buttonArea()->addWidget(m_button);

    connect(m_panel, &AlertPanel::clicked, this, [this] { close(true, u"first"_s); });
}

void OneButtonAlert::setTitleText(const QString &text)
{
    m_titleText = text;
    m_panel->setTitle(text);
    emit titleTextChanged();
}

void OneButtonAlert::setLabelText(const QString &text)
{
    m_labelText = text;
    m_panel->setMessage(text);
    emit labelTextChanged();
}

void OneButtonAlert::setFirstBtnText(const QString &text)
{
    m_firstBtnText = text;
    m_button->setText(text);
    // An empty text hides the label, but a tap on the panel still closes the pop-up.
    m_button->setVisible(!text.isEmpty());
    m_panel->setAccessibleName(text);
    m_panel->setPanelWidth(panelWidth(width()));
    emit firstBtnTextChanged();
}

void OneButtonAlert::resizeEvent(QResizeEvent *event)
{
    PopUpContainer::resizeEvent(event);
    m_panel->setPanelWidth(panelWidth(width()));
}
