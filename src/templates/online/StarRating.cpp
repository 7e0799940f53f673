/*
 * Lays out five stars and turns a tap on one into a vote. The stars are redrawn first, then Main's
 * currRating is set and only then is rated emitted, so a slot on rated already reads the new vote.
 */
#include "StarRating.h"

#include "Star.h"
#include "platform/device/DeviceScreen.h"
#include "shell/Main.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

StarRating::StarRating(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"starRatingBox"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(DeviceScreen::scaled(6));
    for (int n = 1; n <= 5; ++n) {
        auto *star = new Star(this);
        star->setObjectName(u"star"_s + QString::number(n));
        star->setAccessibleName(Main::text(u"GALLERY_VOTE_STARS"_s).arg(n));
        star->setToolTip(star->accessibleName());
        connect(star, &Star::clicked, this, [this, n] {
            showVote(n);
            Main::instance()->currRating = n;
            emit rated(n);
        });
        row->addWidget(star);
        m_stars.append(star);
    }
}

void StarRating::emptyStars()
{
    showVote(0);
}

void StarRating::showVote(int n)
{
    // Indexes start at 0, so n = 3 fills indexes 0 to 2 and n = 0 fills none.
    for (int i = 0; i < m_stars.size(); ++i)
        m_stars.at(i)->setState(i < n ? Star::State::Full : Star::State::Empty);
}
