/*
 * Lays out a centred panel with two buttons over a half-transparent black background and closes
 * with the name of the pressed button. Each text setter stores the text, hands it to its widget
 * and emits its signal, even when the text is unchanged. The constructor creates all the widgets,
 * so the setters need no null checks.
 */
#include "TwoButtonAlert.h"

#include "AlertPanel.h"
#include "MyAlert.h"
#include "platform/DeviceScreen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TwoButtonAlert::TwoButtonAlert(QWidget *parent) : PopUpContainer(parent)
{
    setSkin(new MyAlert(this));
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.5);

    auto *centre = new QVBoxLayout(contentGroup());
    m_panel = new AlertPanel(contentGroup());
    centre->addStretch(1);
    centre->addWidget(m_panel, 0, Qt::AlignHCenter);
    centre->addStretch(1);

    // Has no text until setFirstBtnText() is called, whereas the second button starts with the
    // member's default, "OK".
    m_first = new QPushButton(m_panel);
    m_first->setObjectName(u"firstBtn"_s);
    m_first->setProperty("role", u"alert"_s);
    m_second = new QPushButton(m_secondBtnText, m_panel);
    m_second->setObjectName(u"secondBtn"_s);
    m_second->setProperty("role", u"alertPrimary"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(DeviceScreen::scaled(10));
    row->addWidget(m_first, 1);
    row->addWidget(m_second, 1);
    m_panel->buttonArea()->addLayout(row);

    // Both buttons pass the same first argument, so only the string tells the answers apart.
    connect(m_first, &QPushButton::clicked, this, [this] { close(true, u"first"_s); });
    connect(m_second, &QPushButton::clicked, this, [this] { close(true, u"second"_s); });
}

void TwoButtonAlert::setTitleText(const QString &text)
{
    m_titleText = text;
    m_panel->setTitle(text);
    emit titleTextChanged();
}

void TwoButtonAlert::setLabelText(const QString &text)
{
    m_labelText = text;
    m_panel->setMessage(text);
    emit labelTextChanged();
}

void TwoButtonAlert::setFirstBtnText(const QString &text)
{
    m_firstBtnText = text;
    m_first->setText(text);
    emit firstBtnTextChanged();
}

void TwoButtonAlert::setSecondBtnText(const QString &text)
{
    m_secondBtnText = text;
    m_second->setText(text);
    emit secondBtnTextChanged();
}

void TwoButtonAlert::resizeEvent(QResizeEvent *event)
{
    PopUpContainer::resizeEvent(event);
    // Leaves a margin of 16 on both sides, up to a width of 320. Unscaled, a width of 300 gives
    // 268, and 400 gives 320.
    m_panel->setPanelWidth(qMin(width() - 2 * DeviceScreen::scaled(16), DeviceScreen::scaled(320)));
}
