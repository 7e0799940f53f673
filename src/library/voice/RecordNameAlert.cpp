/*
 * Builds the naming card and turns its buttons into the signals cancelled and confirmed, the
 * latter with the text as it stands at the click. It stores nothing and leaves closing to whoever
 * listens. The layout is made once in the constructor, and only the panel's width follows later
 * resizes.
 */
#include "RecordNameAlert.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "shell/Main.h"
#include "widgets/AlertPanel.h"
#include "widgets/MyAlert.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RecordNameAlert::RecordNameAlert(QWidget *parent) : PopUpContainer(parent)
{
    setObjectName(u"alert1"_s);
    setSkin(new MyAlert(this));
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.6);

    auto *centre = new QVBoxLayout(contentGroup());
    m_panel = new AlertPanel(contentGroup());
    m_panel->setTitle(Main::text(u"RECORD_NAME_TITLE"_s));
    m_panel->setMessage(Main::text(u"RECORD_NAME_TEXT"_s));
    centre->addStretch(1);
    centre->addWidget(m_panel, 0, Qt::AlignHCenter);
    // One part of the free height goes above the panel and two below, so it sits higher than the
    // middle.
    centre->addStretch(2);

    m_recordName = new QLineEdit(m_panel);
    m_recordName->setObjectName(u"recordName"_s);
    m_recordName->setAccessibleName(Main::text(u"RECORD_NAME_TITLE"_s));
    m_recordName->setFont(Theme::font(16));
    m_recordName->setMinimumHeight(DeviceScreen::scaled(40));
    m_cancel = new QPushButton(Main::text(u"CANCEL"_s), m_panel);
    m_cancel->setObjectName(u"cancelBtn"_s);
    m_cancel->setProperty("role", u"alert"_s);
    m_ok = new QPushButton(u"OK"_s, m_panel);
    m_ok->setObjectName(u"okBtn"_s);
    m_ok->setProperty("role", u"alertPrimary"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(DeviceScreen::scaled(10));
    row->addWidget(m_cancel, 1);
    row->addWidget(m_ok, 1);
    m_panel->buttonArea()->addWidget(m_recordName);
    m_panel->buttonArea()->addSpacing(DeviceScreen::scaled(6));
    m_panel->buttonArea()->addLayout(row);

    connect(m_cancel, &QPushButton::clicked, this, &RecordNameAlert::cancelled);
    connect(m_ok, &QPushButton::clicked, this, [this] { emit confirmed(m_recordName->text()); });
    // Return goes through the OK button, so it does nothing while that button is disabled.
    connect(m_recordName, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(this, &PopUpContainer::opened, m_recordName, [this] { m_recordName->setFocus(); });
}

void RecordNameAlert::resizeEvent(QResizeEvent *event)
{
    PopUpContainer::resizeEvent(event);
    // Leaves a margin of 16 on both sides up to a largest width of 340: at a scale of 1, a width
    // of 320 gives 288 and a width of 800 gives 340.
    m_panel->setPanelWidth(qMin(width() - 2 * DeviceScreen::scaled(16), DeviceScreen::scaled(340)));
}
