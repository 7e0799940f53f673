/*
 * Composes a square picture with a single QPainter, working from back to front: gradients, blurred
 * discs, tilted cards with emoji, a sticky note, small stars and hearts, then the title and
 * tagline. The order of the blocks is the layering, so moving one changes what covers what.
 * Positions are largely fractions of Size, but cards, fonts and radii are fixed pixel counts, so
 * another Size would spread the elements without scaling them. Grain goes on last, over the
 * finished pixels.
 */
#include "SplashPainter.h"

#include "ImageEffects.h"
#include "PictureFonts.h"
#include "Shapes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

SplashPainter::SplashPainter(const EmojiPainter &emoji) : m_emoji(emoji)
{ }

QImage SplashPainter::paint(QString *error) const
{
    constexpr qreal S = Size;
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    QLinearGradient warm(0, 0, S * 0.4, S);
    warm.setColorAt(0, QColor(0xff, 0xd8, 0x8a));
    warm.setColorAt(0.45, QColor(0xff, 0xa0, 0x7e));
    warm.setColorAt(1, QColor(0xee, 0x6f, 0x9b));
    // This opaque fill must come first: a new QImage has undefined contents, and the later layers
    // blend with what lies beneath.
    p.fillRect(image.rect(), warm);
    QRadialGradient light(QPointF(S * 0.5, S * 0.48), S * 0.55);
    light.setColorAt(0, QColor(255, 250, 235, 150));
    // Same colour as the centre with zero alpha, so the glow fades out without shifting in hue.
    light.setColorAt(1, QColor(255, 250, 235, 0));
    p.fillRect(image.rect(), light);

    // Soft out-of-focus discs give depth behind the pinned pictures.
    QRandomGenerator random(20240611);
    // The discs get a layer of their own so that the blur touches them and not the gradient
    // behind.
    QImage discs(image.size(), QImage::Format_ARGB32_Premultiplied);
    discs.fill(Qt::transparent);
    {
        QPainter d(&discs);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(Qt::NoPen);
        for (int i = 0; i < 28; ++i) {
            const QPointF c(random.bounded(S), random.bounded(S));
            // Squaring favours small discs: a draw of 0.5 gives 12 + 70 * 0.25 = 29.5, while the
            // largest stay just under 82.
            const qreal r = 12 + 70 * std::pow(random.generateDouble(), 2.0);
            d.setBrush(QColor(255, 255, 240, 30 + random.bounded(45)));
            d.drawEllipse(c, r, r);
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(discs, 5));

    struct Pinned
    {
        QPointF centre;
        qreal angle;
        const char16_t *emoji;
        QColor tint;
    };
    const std::array<Pinned, 5> pinned = { {
        { { S * 0.2, S * 0.2 }, -9, u"1f3e1", QColor(0xff, 0xf4, 0xe0) },
        { { S * 0.52, S * 0.15 }, 4, u"1f496", QColor(0xff, 0xe8, 0xef) },
        { { S * 0.82, S * 0.22 }, 10, u"2708", QColor(0xe6, 0xf3, 0xff) },
        { { S * 0.19, S * 0.8 }, 8, u"1f393", QColor(0xee, 0xe9, 0xff) },
        { { S * 0.81, S * 0.8 }, -7, u"1f334", QColor(0xe4, 0xf8, 0xee) },
    } };
    for (const Pinned &card : pinned) {
        p.save();
        // Moving the origin to the card's centre before rotating lets the card turn about its own
        // middle and be laid out in upright local coordinates.
        p.translate(card.centre);
        p.rotate(card.angle);
        const QRectF frame(-95, -105, 190, 210);
        Shapes::card(&p, frame, 10, Qt::white, 1.6);
        QPainterPath photo;
        // Leaves a border of 15 at the top and sides and 45 at the bottom, like an instant photo.
        photo.addRoundedRect(QRectF(-80, -90, 160, 150), 6, 6);
        p.fillPath(photo, card.tint);
        m_emoji.draw(&p, QRectF(-58, -78, 116, 116), card.emoji, error);
        p.setBrush(QColor(0xe2, 0x4b, 0x6a));
        p.setPen(QPen(QColor(255, 255, 255, 180), 2));
        // The pin head spans y from -108 to -88 and so overlaps the card's top edge at -105.
        p.drawEllipse(QPointF(0, -98), 10, 10);
        p.restore();
    }

    // A sticky note with an affirmation, as a board would have.
    p.save();
    p.translate(S * 0.5, S * 0.84);
    p.rotate(-3);
    const QRectF note(-150, -62, 300, 124);
    Shapes::card(&p, note, 4, QColor(0xff, 0xf1, 0x9c), 1.3);
    QFont noteFont(PictureFonts::serif());
    noteFont.setItalic(true);
    noteFont.setPixelSize(38);
    p.setFont(noteFont);
    p.setPen(QColor(0x6b, 0x4a, 0x2f));
    p.drawText(note, Qt::AlignCenter, u"I believe in me"_s);
    p.restore();

    // drawPath() below would otherwise outline the shapes with the painter's current pen.
    p.setPen(Qt::NoPen);
    const std::array<std::pair<QPointF, qreal>, 9> stars
        = { { { { S * 0.1, S * 0.45 }, 20 }, { { S * 0.36, S * 0.3 }, 13 }, { { S * 0.7, S * 0.33 }, 17 },
            { { S * 0.93, S * 0.47 }, 14 }, { { S * 0.07, S * 0.62 }, 11 }, { { S * 0.35, S * 0.67 }, 12 },
            { { S * 0.9, S * 0.62 }, 22 }, { { S * 0.66, S * 0.7 }, 10 }, { { S * 0.38, S * 0.05 }, 12 } } };
    for (size_t i = 0; i < stars.size(); ++i) {
        const auto &[c, r] = stars[i];
        // Indexes 1, 4 and 7 become hearts, the rest stars turned 11 degrees further per index.
        // heart() takes a full width where star() takes a radius, hence the factor: 13 becomes a
        // width of 33.8.
        const QPainterPath shape
            = i % 3 == 1 ? Shapes::heart(c, r * 2.6) : Shapes::star(c, r, 0.45, 5, qreal(i) * 11.0);
        Shapes::softShadow(&p, shape, QPointF(0, 2), 3, QColor(160, 60, 70, 70));
        p.setBrush(i % 3 == 1 ? QColor(255, 255, 255, 235) : QColor(0xff, 0xe6, 0x7a));
        p.drawPath(shape);
    }

    QFont title(PictureFonts::sans());
    title.setBold(true);
    title.setPixelSize(136);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const QString name = u"Quentaro"_s;
    const QFontMetricsF titleMetrics(title);
    const qreal titleWidth = titleMetrics.horizontalAdvance(name);
    // addText() takes the left end of the baseline. Half the capital height below the middle
    // centres the capitals, and the 20 then lifts them; with a capital height of 100 the baseline
    // lies 30 below the middle.
    const QPointF titleOrigin((S - titleWidth) / 2, S * 0.5 + titleMetrics.capHeight() / 2 - 20);
    QPainterPath titlePath;
    titlePath.addText(titleOrigin, title, name);
    // A wide soft shadow and a tight one keep the white letters readable on the light middle.
    Shapes::softShadow(&p, titlePath, QPointF(0, 8), 14, QColor(150, 40, 70, 150));
    Shapes::softShadow(&p, titlePath, QPointF(0, 3), 2.5, QColor(170, 60, 80, 110));
    // The gradient runs from the top of the capitals to the baseline; anything below the baseline
    // keeps the end colour.
    QLinearGradient titleFill(0, titleOrigin.y() - titleMetrics.capHeight(), 0, titleOrigin.y());
    titleFill.setColorAt(0, QColor(255, 255, 255));
    titleFill.setColorAt(1, QColor(255, 242, 230));
    // The pen straddles the outline, 3.5 pixels on either side. Filling afterwards covers the
    // inner half, so the letters keep their full weight; the reverse order would thin them.
    p.strokePath(titlePath, QPen(QColor(0xe0, 0x5f, 0x7e), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(titlePath, titleFill);

    QFont tagline(PictureFonts::serif());
    tagline.setItalic(true);
    tagline.setPixelSize(50);
    const QString tag = u"Keep your wishes in sight"_s;
    const QFontMetricsF tagMetrics(tagline);
    // Hangs from the title's baseline, so the tagline follows when the title moves.
    const QPointF tagOrigin((S - tagMetrics.horizontalAdvance(tag)) / 2, titleOrigin.y() + 82);
    QPainterPath tagPath;
    tagPath.addText(tagOrigin, tagline, tag);
    // A pale glow instead of a dark shadow, because these letters are dark.
    Shapes::softShadow(&p, tagPath, QPointF(0, 2), 6, QColor(255, 250, 240, 200));
    p.fillPath(tagPath, QColor(0x7d, 0x2e, 0x55));
    // The painter must let go of the image before addGrain() writes to its scan lines.
    p.end();

    ImageEffects::addGrain(&image, 77, 2);
    return image;
}
