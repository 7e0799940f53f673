/*
 * Builds a popup card for writing a review, with a star rating, a name field, a comment field and
 * two buttons, centred over a half-transparent black background. The constructor does all the work
 * here: it creates the controls as children of the card, stacks them in a column and then centres
 * the card in the popup's content group.
 */
#include "ReviewAlert.h"

#include "StarRating.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "shell/Main.h"
#include "widgets/MyAlert.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a translated caption to stand above a field. It is not linked to that field, which is why
// the fields get accessible names of their own.
QLabel *caption(QWidget *parent, const QString &textKey)
{
    auto *label = new QLabel(Main::text(textKey), parent);
    label->setFont(Theme::font(13, true));
    label->setStyleSheet(u"color: #334155; background: transparent;"_s);
    return label;
}

} // namespace

// The controls are created before the layouts, and their tab order follows the order of creation:
// name, comment, Cancel, OK. Child widgets are owned by their parents, so the member pointers need
// no deleting.
ReviewAlert::ReviewAlert(QWidget *parent) : PopUpContainer(parent)
{
    setObjectName(u"alert5"_s);
    setSkin(new MyAlert(this));
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.5);

    auto *card = new QFrame(contentGroup());
    m_card = card;
    card->setObjectName(u"reviewCard"_s);
    // The selector names this card, so the white background and rounded corners do not spread to
    // the controls inside it.
    card->setStyleSheet(
        u"#reviewCard { background: white; border-radius: %1px; }"_s.arg(DeviceScreen::scaled(12)));
    card->setMaximumWidth(DeviceScreen::scaled(380));
    // The card may widen up to its maximum width but does not grow taller than its contents need.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    auto *title = new QLabel(Main::text(u"GALLERY_REVIEW_TITLE"_s), card);
    title->setFont(Theme::font(19, true));
    title->setStyleSheet(u"color: #0F172A; background: transparent;"_s);
    title->setAlignment(Qt::AlignHCenter);

    m_stars = new StarRating(card);

    m_userName = new QLineEdit(card);
    m_userName->setObjectName(u"userName"_s);
    m_userName->setAccessibleName(Main::text(u"GALLERY_AUTHOR"_s));
    m_userName->setFont(Theme::font(15));
    m_userReview = new QPlainTextEdit(card);
    m_userReview->setObjectName(u"userReview"_s);
    m_userReview->setAccessibleName(Main::text(u"GALLERY_COMMENT"_s));
    m_userReview->setPlaceholderText(Main::text(u"GALLERY_COMMENT_PROMPT"_s));
    m_userReview->setFont(Theme::font(14));
    // Tab moves on to the next control instead of typing a tab into the comment.
    m_userReview->setTabChangesFocus(true);
    m_userReview->setFixedHeight(DeviceScreen::scaled(80));

    m_cancel = new QPushButton(Main::text(u"CANCEL"_s), card);
    m_cancel->setObjectName(u"cancelBtn"_s);
    m_cancel->setProperty("role", u"alert"_s);
    m_ok = new QPushButton(u"OK"_s, card);
    m_ok->setObjectName(u"okBtn"_s);
    m_ok->setProperty("role", u"alertPrimary"_s);

    auto *column = new QVBoxLayout(card);
    const int margin = DeviceScreen::scaled(18);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(DeviceScreen::scaled(8));
    column->addWidget(title);
    column->addWidget(m_stars, 0, Qt::AlignHCenter);
    column->addSpacing(DeviceScreen::scaled(4));
    column->addWidget(caption(card, u"GALLERY_AUTHOR"_s));
    column->addWidget(m_userName);
    column->addWidget(caption(card, u"GALLERY_COMMENT"_s));
    column->addWidget(m_userReview);
    column->addSpacing(DeviceScreen::scaled(4));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(DeviceScreen::scaled(10));
    // Equal stretch factors share the width evenly between the two buttons, whatever the length of
    // the translated text, as long as both texts fit.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_ok, 1);
    column->addLayout(buttons);

    // Stretches on all sides centre the card, and the edge margin keeps it off the popup's border.
    auto *centre = new QVBoxLayout(contentGroup());
    const int edge = DeviceScreen::scaled(12);
    centre->setContentsMargins(edge, edge, edge, edge);
    centre->addStretch(1);
    auto *across = new QHBoxLayout;
    across->addStretch(1);
    // The card asks for three of five shares of the width: of 500 pixels it gets 300, unless its
    // minimum or maximum width says otherwise. Once it reaches its maximum, the side stretches
    // take the rest.
    across->addWidget(card, 3);
    across->addStretch(1);
    centre->addLayout(across);
    centre->addStretch(1);
}
