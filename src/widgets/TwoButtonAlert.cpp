/*
 * Shows a question with two buttons side by side, each closing the pop-up with its own answer,
 * "first" or "second". ask fills in the texts, opens the question and has it deleted after
 * closing, so a caller connects to closed for the answer.
 */
#include "TwoButtonAlert.h"

#include "AlertPanel.h"
#include "ScreenHost.h"
#include "platform/device/DeviceScreen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TwoButtonAlert::TwoButtonAlert(QWidget *parent) : AlertPopUp(parent, 320)
{
    m_first = new QPushButton(panelBox());
    m_first->setObjectName(u"firstBtn"_s);
    m_first->setProperty("role", u"alert"_s);
    // The member's initial text is already set here, so the button starts with "OK" without a call
    // to the setter.
    m_second = new QPushButton(m_secondBtnText, panelBox());
    m_second->setObjectName(u"secondBtn"_s);
    m_second->setProperty("role", u"alertPrimary"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(DeviceScreen::scaled(10));
    // Equal stretch factors share the spare width evenly between the buttons.
    row->addWidget(m_first, 1);
    row->addWidget(m_second, 1);
    panelBox()->buttonArea()->addLayout(row);

    connect(m_first, &QPushButton::clicked, this, [this] { close(true, u"first"_s); });
    connect(m_second, &QPushButton::clicked, this, [this] { close(true, u"second"_s); });
}

TwoButtonAlert *TwoButtonAlert::ask(QWidget *over, const QString &title, const QString &text)
{
    auto *question = new TwoButtonAlert(over);
    question->setTitleText(title);
    question->setLabelText(text);
    question->setFirstBtnText(ScreenHost::textOf(u"CANCEL"_s));
    question->setSecondBtnText(u"OK"_s);
    // Deferred deletion lets the caller's own closed handler run first; the pointer returned by
    // ask is not valid for long after that.
    connect(question, &PopUpContainer::closed, question, &QObject::deleteLater);
    question->open(over, true);
    return question;
}

void TwoButtonAlert::showFirstBtnText(const QString &text)
{
    m_first->setText(text);
}

void TwoButtonAlert::setSecondBtnText(const QString &text)
{
    m_secondBtnText = text;
    m_second->setText(text);
    // Sent on every call, even when the text is the same as before.
    emit secondBtnTextChanged();
}
