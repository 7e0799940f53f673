/*
 * Builds a pop-up around one AlertPanel, centred in the content group, and passes the title and
 * text properties on to it. The panel holds those two texts, while the first button's text is kept
 * here and shown by the subclass. The card is fitted again whenever the pop-up is resized or that
 * button's text changes.
 */
#include "AlertPopUp.h"

#include "AlertPanel.h"
#include "MyAlert.h"
#include "platform/device/DeviceScreen.h"

#include <QVBoxLayout>

AlertPopUp::AlertPopUp(QWidget *parent, int panelWidthAt160)
    : PopUpContainer(parent), m_panelWidthAt160(panelWidthAt160)
{
    setSkin(new MyAlert(this));
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.5);

    auto *centre = new QVBoxLayout(contentGroup());
    m_panel = new AlertPanel(contentGroup());
    // Equal stretches above and below keep the card in the vertical middle.
    centre->addStretch(1);
    centre->addWidget(m_panel, 0, Qt::AlignHCenter);
    centre->addStretch(1);
}

QString AlertPopUp::titleText() const
{
    return m_panel->title();
}

void AlertPopUp::setTitleText(const QString &text)
{
    m_panel->setTitle(text);
    emit titleTextChanged();
}

QString AlertPopUp::labelText() const
{
    return m_panel->message();
}

void AlertPopUp::setLabelText(const QString &text)
{
    m_panel->setMessage(text);
    emit labelTextChanged();
}

void AlertPopUp::setFirstBtnText(const QString &text)
{
    m_firstBtnText = text;
    // The subclass updates its button first, because the new text may change the height that
    // refitPanel() then measures.
    showFirstBtnText(text);
    refitPanel();
    emit firstBtnTextChanged();
}

// The card keeps a side margin of 16 scaled units and stops growing at its widest. With a scale of
// one and a widest length of 300, a pop-up 360 wide gives min(328, 300) = 300, and one 320 wide
// gives 288.
void AlertPopUp::refitPanel()
{
    m_panel->setPanelWidth(
        qMin(width() - 2 * DeviceScreen::scaled(16), DeviceScreen::scaled(m_panelWidthAt160)));
}

void AlertPopUp::resizeEvent(QResizeEvent *event)
{
    PopUpContainer::resizeEvent(event);
    refitPanel();
}
