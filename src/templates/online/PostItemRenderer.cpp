/*
 * Lays out one gallery row and refills it each time setData is called with another board. setData
 * copies the record, sets the texts and stars, and asks showPicture for the picture only when its
 * address changed. Pictures come from a cache shared by the rows or from an asynchronous load,
 * whose result is compared with m_pictureSource because the row may show another board by then.
 * Button taps go to the two public function members, while a tap on the title is recognised in the
 * event filter and opens the post's page.
 */
#include "PostItemRenderer.h"

#include "Star_small.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/text/PlainText.h"
#include "shell/Main.h"
#include "templates/ScreenParts.h"
#include "templates/gallery/GalleryReplies.h"
#include "templates/gallery/GalleryRequest.h"
#include "widgets/ImageButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// This height also limits the picture: showPicture scales to the row's height less its top and
// bottom padding.
int PostItemRenderer::rowHeight(int dpiClass)
{
    switch (dpiClass) {
    case 320:
        return 300;
    case 240:
        return 250;
    default:
        return 130;
    }
}

int PostItemRenderer::pictureWidth(int dpiClass)
{
    switch (dpiClass) {
    case 320:
        return 300;
    case 240:
        return 150;
    default:
        return 100;
    }
}

// The cache is created on the first call and is the same object for every row. Its key is the
// address alone, which works because all rows scale to the same box for the DPI class.
PictureCache &PostItemRenderer::imageCache()
{
    static PictureCache s_imageCache(48 * 1024 * 1024);
    return s_imageCache;
}

// Always returns five states, which buildStars relies on. "3.5" gives three full, one half and one
// empty. "3.7" leaves about 0.7 after three, which is neither a whole nor exactly a half, so the
// last two are empty. "7" gives five full, and a negative rating five empty.
QList<Star::State> PostItemRenderer::starStates(const QString &rating)
{
    bool number = false;
    double r = rating.trimmed().toDouble(&number);
    if (!number || !std::isfinite(r))
        r = 0;
    QList<Star::State> states;
    for (int i = 0; i < 5; ++i) {
        if (r >= 1) {
            states.append(Star::State::Full);
            r -= 1;
        } else if (r == 0.5) {
            // The exact comparison is reliable: halves and small whole numbers have exact binary
            // values, so taking 1 away repeatedly adds no rounding error.
            states.append(Star::State::Half);
            r -= 0.5;
        } else {
            states.append(Star::State::Empty);
        }
    }
    return states;
}

// Builds the row empty, with the picture on the left, the texts in the middle and the buttons on
// the right. The height is fixed here, before any picture is scaled to it.
PostItemRenderer::PostItemRenderer(QWidget *parent) : QWidget(parent)
{
    const int dpi = DeviceScreen::applicationDpi();
    setFixedHeight(rowHeight(dpi));
    const int pad = DeviceScreen::scaled(6);

    m_imageMap = new BitmapImage(this);
    m_imageMap->setObjectName(u"imageMap"_s);
    m_imageMap->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    m_imageMap->setSmooth(true);
    m_imageMap->setFixedWidth(pictureWidth(dpi));
    m_imageMap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_nameLabel = ScreenParts::rowText(this, u"nameLabel"_s, Theme::font(15, true), u"#5EEAD4"_s);
    // The title opens the post's page.
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_nameLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so presses and releases on the title are watched in
    // eventFilter.
    m_nameLabel->installEventFilter(this);
    m_descLabel = ScreenParts::rowText(this, u"descLabel"_s, Theme::font(12), u"#CBD5E1"_s);
    m_descLabel->setWordWrap(true);
    m_descLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dataLabel = ScreenParts::rowText(this, u"dataLabel"_s, Theme::font(11, true), u"#FDE68A"_s);
    m_authorLabel = ScreenParts::rowText(this, u"authorLabel"_s, Theme::font(11), u"#F1F5F9"_s);
    m_dateLabel = ScreenParts::rowText(this, u"dateLabel"_s, Theme::font(11), u"#94A3B8"_s);
    m_authorLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto *stars = new QWidget(this);
    stars->setObjectName(u"stars"_s);
    // Mouse events over the stars fall through to the row, as the stars only display a value.
    stars->setAttribute(Qt::WA_TransparentForMouseEvents);
    stars->setStyleSheet(u"background: transparent;"_s);
    auto *starRow = new QHBoxLayout(stars);
    starRow->setContentsMargins(0, 0, 0, 0);
    starRow->setSpacing(1);
    for (int i = 0; i < 5; ++i) {
        auto *star = new Star_small(stars);
        m_stars.append(star);
        starRow->addWidget(star);
    }
    starRow->addStretch(1);

    m_openBtn = ScreenParts::pictureButton(this, u"openBtn"_s, u"open_folder.png"_s, u"GALLERY_OPEN"_s);
    m_reviewBtn = ScreenParts::pictureButton(this, u"reviewBtn"_s, u"review.png"_s, u"GALLERY_REVIEW"_s);
    // The function is looked up at the time of the tap, so it can be set after the row is made;
    // with none set the tap does nothing.
    connect(m_openBtn, &ImageButton::clicked, this, [this] {
        if (openTemplateFunction)
            openTemplateFunction(this);
    });
    connect(m_reviewBtn, &ImageButton::clicked, this, [this] {
        if (sendReviewFunction)
            sendReviewFunction(this);
    });

    auto *byline = new QHBoxLayout;
    byline->setSpacing(DeviceScreen::scaled(8));
    byline->addWidget(m_authorLabel);
    byline->addWidget(m_dateLabel, 1);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(DeviceScreen::scaled(2));
    texts->addWidget(m_nameLabel);
    // The description takes the spare height, which keeps the lines below it at the bottom of the
    // row.
    texts->addWidget(m_descLabel, 1);
    texts->addWidget(m_dataLabel);
    texts->addLayout(byline);
    texts->addWidget(stars);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(DeviceScreen::scaled(4));
    buttons->addStretch(1);
    buttons->addWidget(m_openBtn);
    buttons->addWidget(m_reviewBtn);
    buttons->addStretch(1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(pad, pad, pad, pad);
    row->setSpacing(DeviceScreen::scaled(10));
    row->addWidget(m_imageMap);
    row->addLayout(texts, 1);
    row->addLayout(buttons);
}

void PostItemRenderer::setData(const GalleryBoard *record)
{
    if (!record)
        return;
    // Must be worked out before m_record is overwritten. When the address is unchanged, the
    // picture, or its load under way, is left alone and does not flicker. An empty m_pictureSource
    // means that nothing was requested yet, so showPicture still runs.
    const bool samePicture = record->imgpath == m_record.imgpath && !m_pictureSource.isEmpty();
    // A copy, so the row does not depend on the list the record came from.
    m_record = *record;
    m_nameLabel->setText(record->title);
    m_descLabel->setText(record->content);
    m_dataLabel->setText(Main::text(u"WISHES_COME_TRUE_1"_s) + u' ' + record->datewish);
    m_authorLabel->setText(record->author);
    m_dateLabel->setText(record->date);
    setAccessibleName(record->title);
    PlainText::setToolTip(m_descLabel, record->content);
    buildStars(record->rating);
    if (!samePicture)
        showPicture(PictureLoader::webAddressOnly(record->imgpath));
}

// Tries three ways in order: an empty source clears the picture, a cached picture is shown at
// once, and otherwise the picture is loaded.
void PostItemRenderer::showPicture(const QString &source)
{
    // Set before the load starts, because the load's callback compares against it.
    m_pictureSource = source;
    // Only a web address is loaded: a server never makes the row read a file of this device.
    if (source.isEmpty()) {
        m_imageMap->setPicture(QImage());
        return;
    }
    if (const auto shown = imageCache().find(source)) {
        m_imageMap->setPicture(*shown);
        return;
    }
    // Removes the previous board's picture, which would otherwise stand beside the new title until
    // the load ends.
    m_imageMap->setPicture(QImage());
    // The space inside the row's padding. It is captured by value, as the callback may run after
    // this function has returned.
    const QSize box(pictureWidth(DeviceScreen::applicationDpi()), height() - 2 * DeviceScreen::scaled(6));
    PictureLoader::shared().load(source, nullptr, this, [this, source, box](const QImage &picture) {
        // A failed load leaves the picture empty and puts nothing in the cache.
        if (picture.isNull())
            return;
        // Kept as the row shows it, so that a board shown again is neither fetched nor scaled again.
        const QImage shown
            = PictureLoader::forDrawing(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        imageCache().insert(source, shown);
        // If the row moved from board A to board B while A's picture was loading, that picture is
        // still cached for later, but B's row does not show it.
        if (source == m_pictureSource)
            m_imageMap->setPicture(shown);
    });
}

// Pairs each star widget with the state at the same place; the constructor makes five widgets to
// match the five states.
void PostItemRenderer::buildStars(const QString &rating)
{
    const QList<Star::State> states = starStates(rating);
    for (int i = 0; i < m_stars.size(); ++i)
        m_stars.at(i)->setState(states.at(i));
}

// Does nothing for a row that has no post id. The address passes through openableAddress first,
// and an empty result opens nothing. The fully encoded form keeps escaped characters escaped on
// the way to the browser.
void PostItemRenderer::openPostPage()
{
    if (m_record.id.isEmpty())
        return;
    Main *app = Main::instance();
    const QUrl page = GalleryReplies::openableAddress(
        GalleryRequest::postPage(app->GALLERY_URL, m_record.id).toString(QUrl::FullyEncoded));
    if (!page.isEmpty())
        app->device().openUrl(page.toString(QUrl::FullyEncoded));
}

// A tap is a left press followed by a left release inside the title. Both events are consumed, so
// neither the label nor the row sees them. In a double click the second press arrives as a
// different event type and does not set m_namePressed, so the page opens once.
bool PostItemRenderer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nameLabel) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_namePressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *release = static_cast<QMouseEvent *>(event);
            const bool tapped = m_namePressed && release->button() == Qt::LeftButton
                && m_nameLabel->rect().contains(release->position().toPoint());
            // Cleared on every release, so that a press cannot count for a later one.
            m_namePressed = false;
            if (tapped)
                openPostPage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PostItemRenderer::paintEvent(QPaintEvent *)
{
    ScreenParts::paintRowCard(this);
}
