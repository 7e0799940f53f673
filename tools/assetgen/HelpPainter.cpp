/*
 * Paints the illustrated help pages as code-drawn scenes. paint() makes the canvas, hands one
 * painter to the scene for the requested page and adds grain at the end. A scene first covers the
 * canvas with backdrop() and then stacks its parts from back to front, so the order of calls
 * decides what hides what. Most helpers save and restore the painter, but backdrop() and the
 * scenes themselves leave their pen and brush behind, so each step sets what it needs. Emoji
 * failures do not stop a scene; they travel through the shared `error` string.
 */
#include "HelpPainter.h"

#include "ImageEffects.h"
#include "PictureFonts.h"
#include "Shapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
// Accent marks selected things, Ink is for lettering on light chips and cards, and Muted is for
// the bars that stand in for text.
const QColor Accent(0x3d, 0x7c, 0xf2);
const QColor Ink(0x3b, 0x35, 0x52);
const QColor Muted(0xd9, 0xd5, 0xe6);
} // namespace

HelpPainter::HelpPainter(const EmojiPainter &emoji) : m_emoji(emoji)
{ }

// Only an unknown page gives a null image. When an emoji cannot be drawn the picture is still
// returned with a gap in it, so the caller has to look at `*error` too. The string should be empty
// on entry, because EmojiPainter::draw() writes to it only while it is empty.
QImage HelpPainter::paint(int page, QString *error) const
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    switch (page) {
    case 1:
        howItWorks(&p, error);
        break;
    case 2:
        composing(&p, error);
        break;
    case 3:
        ownPictures(&p, error);
        break;
    case 4:
        ownAffirmations(&p, error);
        break;
    case 5:
        savingTemplate(&p, error);
        break;
    case 6:
        openingTemplate(&p, error);
        break;
    default:
        *error = u"there is no help picture %1"_s.arg(page);
        return {};
    }
    // The painter has to let go of the image before addGrain() changes its pixels. The number
    // passed on depends only on the page, for example 62 for page 2, so it is the same in every
    // run.
    p.end();
    ImageEffects::addGrain(&image, std::uint32_t(page * 31), 1);
    return image;
}

void HelpPainter::backdrop(QPainter *p, const QColor &top, const QColor &bottom)
{
    // The end point lies to the right of the start, which tilts the colour bands slightly instead
    // of running them straight down.
    QLinearGradient gradient(0, 0, Width * 0.3, Height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p->fillRect(QRectF(0, 0, Width, Height), gradient);
    // Two large faint circles keep the flat backdrop from looking empty.
    p->setPen(Qt::NoPen);
    // This translucent brush and the missing pen stay set on the painter after the call.
    p->setBrush(QColor(255, 255, 255, 70));
    p->drawEllipse(QPointF(Width * 0.9, Height * 0.12), 180, 180);
    p->drawEllipse(QPointF(Width * 0.06, Height * 0.95), 140, 140);
}

// The shadow goes down first and the body covers its middle, leaving a soft rim. fillPath()
// ignores the current pen, so the board never gets an outline.
void HelpPainter::board(QPainter *p, const QRectF &rect, const Board &colors, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    Shapes::softShadow(p, path, QPointF(0, 6), 10, QColor(50, 40, 90, 70));
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, colors.top);
    gradient.setColorAt(1, colors.bottom);
    p->fillPath(path, gradient);
}

// Draws a thumbnail of a board. Positions and sizes are all fractions of `rect`, so the same look
// works on any card; only the corner radius is fixed.
void HelpPainter::miniBoard(QPainter *p, const QRectF &rect, int variant, QString *error) const
{
    struct Look
    {
        Board colors;
        std::array<const char16_t *, 3> pictures;
    };
    static const std::array<Look, 6> looks = { {
        { { QColor(0xff, 0xe1, 0xc9), QColor(0xf9, 0xb8, 0xc4) }, { u"1f3e1", u"1f697", u"1f496" } },
        { { QColor(0xd8, 0xf1, 0xff), QColor(0x9f, 0xd4, 0xee) }, { u"2708", u"1f334", u"1f30d" } },
        { { QColor(0xe3, 0xf7, 0xe6), QColor(0xb5, 0xe4, 0xcb) }, { u"1f3c3", u"1f34e", u"1f4aa" } },
        { { QColor(0xec, 0xe4, 0xfb), QColor(0xc9, 0xb8, 0xee) }, { u"1f393", u"1f4da", u"1f3c6" } },
        { { QColor(0xff, 0xf4, 0xc9), QColor(0xff, 0xd9, 0x8e) }, { u"1f4b0", u"1f4bc", u"1f31f" } },
        { { QColor(0xff, 0xe4, 0xef), QColor(0xf6, 0xc0, 0xd8) }, { u"1f48d", u"1f476", u"1f431" } },
    } };
    // The modulo wraps large variants, so 7 shows look 1. Converting to an unsigned type first
    // keeps the index in range for a negative number as well.
    const Look &look = looks.at(size_t(variant) % looks.size());
    board(p, rect, look.colors, 8);
    // On a thumbnail 204 wide the unit is 51, which makes the first picture about 66 across and
    // the last about 48.
    const qreal unit = rect.width() / 4.0;
    emoji(p, rect.topLeft() + QPointF(rect.width() * 0.3, rect.height() * 0.34), unit * 1.3, -8,
        look.pictures[0], error);
    emoji(p, rect.topLeft() + QPointF(rect.width() * 0.72, rect.height() * 0.4), unit * 1.1, 7,
        look.pictures[1], error);
    emoji(p, rect.topLeft() + QPointF(rect.width() * 0.5, rect.height() * 0.74), unit * 0.95, 0,
        look.pictures[2], error);
}

// Moving the origin to `centre` before rotating makes the glyph turn about its own middle.
// Positive angles turn clockwise because y grows downwards. The result of draw() is not needed
// here, since a failure is already recorded in `error`.
void HelpPainter::emoji(
    QPainter *p, QPointF centre, qreal size, qreal angle, QStringView sequence, QString *error) const
{
    p->save();
    p->translate(centre);
    p->rotate(angle);
    m_emoji.draw(p, QRectF(-size / 2, -size / 2, size, size), sequence, error);
    p->restore();
}

void HelpPainter::text(QPainter *p, QPointF centre, qreal angle, const QString &family, int pixelSize,
    bool bold, bool italic, const QColor &color, const QString &line)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    p->save();
    p->translate(centre);
    p->rotate(angle);
    p->setFont(font);
    p->setPen(color);
    // The box is centred on the moved origin, so the line is centred on `centre` both ways and
    // rotates about it. At 44 pixels it spans -44 to 44 vertically. The width is fixed at 800, and
    // lines are expected to fit in it.
    p->drawText(QRectF(-400, -pixelSize, 800, pixelSize * 2), Qt::AlignCenter, line);
    p->restore();
}

// Draws in the painter's current coordinates, so a caller that has rotated the painter gets a
// frame that is rotated with the picture.
void HelpPainter::selection(QPainter *p, const QRectF &rect)
{
    p->save();
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(Accent, 2, Qt::DashLine));
    p->drawRect(rect);
    // Rotation handle on a stem above the box.
    const QPointF top(rect.center().x(), rect.top());
    p->setPen(QPen(Accent, 2));
    p->drawLine(top, top - QPointF(0, 30));
    p->setBrush(Qt::white);
    // The circle's centre is 42 above the box and its radius is 12, so its lower edge meets the
    // end of the 30 long stem.
    p->drawEllipse(top - QPointF(0, 42), 12, 12);
    QPainterPath turn;
    // arcMoveTo() puts the start of the path on the arc; without it arcTo() would add a line from
    // the origin. The negative sweep runs three quarters of a turn clockwise, inside the handle's
    // circle.
    turn.arcMoveTo(QRectF(top.x() - 6, top.y() - 48, 12, 12), 120);
    turn.arcTo(QRectF(top.x() - 6, top.y() - 48, 12, 12), 120, -270);
    // With the white brush still set, drawPath() would fill the open arc as well.
    p->setBrush(Qt::NoBrush);
    p->drawPath(turn);
    // Corner handles for resizing.
    for (const QPointF &corner : { rect.topLeft(), rect.bottomLeft(), rect.bottomRight() }) {
        p->setPen(QPen(Accent, 2));
        p->setBrush(Qt::white);
        p->drawRoundedRect(QRectF(corner - QPointF(9, 9), QSizeF(18, 18)), 4, 4);
    }
    // The delete handle takes the top-right corner.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xf0, 0x4e, 0x5e));
    p->drawEllipse(rect.topRight(), 13, 13);
    p->setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p->drawLine(rect.topRight() + QPointF(-5, -5), rect.topRight() + QPointF(5, 5));
    p->drawLine(rect.topRight() + QPointF(5, -5), rect.topRight() + QPointF(-5, 5));
    p->restore();
}

// Marks a finger press with three translucent discs. They go from large to small, so the layers
// add up to a strong centre with a fading halo.
void HelpPainter::touch(QPainter *p, QPointF at)
{
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xff, 0x8a, 0x3d, 60));
    p->drawEllipse(at, 30, 30);
    p->setBrush(QColor(0xff, 0x8a, 0x3d, 110));
    p->drawEllipse(at, 19, 19);
    p->setBrush(QColor(0xff, 0x8a, 0x3d, 230));
    p->drawEllipse(at, 10, 10);
    p->restore();
}

void HelpPainter::arrow(QPainter *p, QPointF from, QPointF to, qreal bend, const QColor &color)
{
    const QPointF middle = (from + to) / 2;
    const QPointF direction = to - from;
    const QPointF normal(-direction.y(), direction.x());
    const QPointF control = middle + normal * bend;
    QPainterPath path(from);
    path.quadTo(control, to);
    p->save();
    p->setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap));
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
    // A quadratic curve arrives along the line from its control point to its end, so the head
    // follows this direction and not the straight line between the end points.
    const QPointF tangent = to - control;
    const qreal angle = std::atan2(tangent.y(), tangent.x());
    // The tip lies 6 beyond `to`. The back corners, 2.6 radians to either side, end up about 15
    // behind it and 9 to each side. Callers have to leave room for the tip.
    QPainterPath head(to + QPointF(std::cos(angle), std::sin(angle)) * 6);
    head.lineTo(to + QPointF(std::cos(angle + 2.6), std::sin(angle + 2.6)) * 18);
    head.lineTo(to + QPointF(std::cos(angle - 2.6), std::sin(angle - 2.6)) * 18);
    head.closeSubpath();
    p->setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(color);
    p->drawPath(head);
    p->restore();
}

// Draws placeholder text lines. `count` must be at least 1, as it divides the height. The first
// bar has full width and the next ones take 0.65, 0.55 and so on, which stays positive for up to
// eight bars. An area of 108 by 36 with two bars gives a step of 18, bars 9.9 high and a second
// bar about 70 wide.
void HelpPainter::bars(QPainter *p, QRectF area, int count, const QColor &color)
{
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    const qreal step = area.height() / count;
    for (int i = 0; i < count; ++i) {
        const qreal width = area.width() * (i == 0 ? 1.0 : 0.65 - 0.1 * (i - 1));
        p->drawRoundedRect(
            QRectF(area.left(), area.top() + i * step, width, step * 0.55), step * 0.27, step * 0.27);
    }
    p->restore();
}

void HelpPainter::howItWorks(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xee, 0xf1, 0xfd), QColor(0xfb, 0xee, 0xf4));

    // The three sources of a board: catalogue pictures, affirmations and voice records.
    const std::array<QRectF, 3> sources
        = { QRectF(48, 70, 180, 130), QRectF(48, 235, 180, 130), QRectF(48, 400, 180, 130) };
    Shapes::card(p, sources[0], 16);
    const std::array<const char16_t *, 4> pictures = { u"1f3e1", u"2708", u"1f697", u"1f436" };
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Two columns by two rows: the whole-number division picks the row before the conversion
        // to qreal. Picture 3 lands at (128, 94) from the card's corner.
        emoji(p, sources[0].topLeft() + QPointF(52 + 76 * qreal(i % 2), 36 + 58 * qreal(i / 2)), 46, 0,
            pictures[i], error);
    }
    Shapes::card(p, sources[1], 16);
    text(p, sources[1].center() + QPointF(0, -22), 0, PictureFonts::serif(), 44, true, true,
        QColor(0xd9, 0x4f, 0x7c), u"Aa"_s);
    bars(p, QRectF(sources[1].left() + 36, sources[1].top() + 82, 108, 36), 2, Muted);
    Shapes::card(p, sources[2], 16);
    emoji(p, sources[2].center() + QPointF(-38, 0), 64, 0, u"1f3a4", error);
    // A little sound wave beside the microphone.
    p->setPen(QPen(QColor(0x8e, 0x6b, 0xe0), 6, Qt::SolidLine, Qt::RoundCap));
    const std::array<qreal, 5> heights = { 18, 40, 60, 34, 20 };
    for (size_t i = 0; i < heights.size(); ++i) {
        // The five strokes stand at x 154 to 210, to the right of the microphone and inside the
        // card, which ends at 228.
        const qreal x = sources[2].center().x() + 16 + 14 * qreal(i);
        p->drawLine(QPointF(x, sources[2].center().y() - heights[i] / 2),
            QPointF(x, sources[2].center().y() + heights[i] / 2));
    }

    const QRectF area(360, 50, 400, 500);
    for (size_t i = 0; i < sources.size(); ++i) {
        // The bends are 0.12, 0 and -0.12, so the outer arrows mirror each other and both bow
        // towards the middle one. They end 18 before the board, which leaves 12 free after the
        // tip. Converting `i` before subtracting matters, because an unsigned 1 - 2 would wrap
        // around.
        arrow(p, QPointF(sources[i].right() + 14, sources[i].center().y()),
            QPointF(area.left() - 18, area.top() + 120 + 130 * qreal(i)), 0.12 * (1.0 - qreal(i)),
            QColor(0xf2, 0x9a, 0x5b));
    }
    board(p, area, { QColor(0xff, 0xf0, 0xd9), QColor(0xfc, 0xc6, 0xc9) }, 22);
    emoji(p, area.topLeft() + QPointF(110, 110), 120, -8, u"1f3e1", error);
    emoji(p, area.topLeft() + QPointF(300, 120), 104, 10, u"2708", error);
    emoji(p, area.topLeft() + QPointF(295, 305), 96, -4, u"1f697", error);
    emoji(p, area.topLeft() + QPointF(95, 300), 84, 6, u"1f496", error);
    text(p, area.topLeft() + QPointF(200, 212), -3, PictureFonts::sans(), 30, true, false,
        QColor(0xc2, 0x3d, 0x6a), u"My dream home"_s);
    text(p, area.topLeft() + QPointF(200, 408), 2, PictureFonts::serif(), 34, false, true,
        QColor(0x4a, 0x3c, 0x8c), u"I travel the world"_s);
    // A voice element: a round play button.
    const QPointF play = area.topLeft() + QPointF(330, 455);
    // A pen would add an outline and make the button larger than its radius of 26.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0x8e, 0x6b, 0xe0));
    p->drawEllipse(play, 26, 26);
    // The corners lie at x -8, -8 and 13, which average -1, so the triangle looks centred in the
    // disc. Centring its bounding box would make it seem shifted to the left.
    QPainterPath triangle(play + QPointF(-8, -12));
    triangle.lineTo(play + QPointF(13, 0));
    triangle.lineTo(play + QPointF(-8, 12));
    triangle.closeSubpath();
    p->fillPath(triangle, Qt::white);
}

void HelpPainter::composing(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xe9, 0xf5, 0xfb), QColor(0xee, 0xec, 0xfb));
    const QRectF area(90, 50, 620, 500);
    board(p, area, { QColor(0xe2, 0xf6, 0xee), QColor(0xb9, 0xe6, 0xd6) }, 22);
    emoji(p, area.topLeft() + QPointF(120, 120), 110, -6, u"1f3c6", error);
    emoji(p, area.topLeft() + QPointF(520, 400), 100, 8, u"1f4b0", error);
    text(p, area.topLeft() + QPointF(160, 420), -4, PictureFonts::serif(), 38, true, true,
        QColor(0x2f, 0x6f, 0x5a), u"I can do it!"_s);

    // The selected picture, with the guidelines it snaps to.
    const QRectF selected(area.left() + 245, area.top() + 150, 170, 170);
    // The guidelines cross at the picture's centre but are drawn before the painter is rotated, so
    // they stay level while the picture tilts. They stop 6 short of the board's edges.
    p->save();
    p->setPen(QPen(QColor(0xf2, 0x5c, 0x9a, 170), 2, Qt::DashDotLine));
    p->drawLine(
        QPointF(selected.center().x(), area.top() + 6), QPointF(selected.center().x(), area.bottom() - 6));
    p->drawLine(
        QPointF(area.left() + 6, selected.center().y()), QPointF(area.right() - 6, selected.center().y()));
    p->restore();
    p->save();
    // From here to the restore, everything is drawn around the origin in a frame turned by -8
    // degrees. Picture, handles, finger and drag arrow therefore tilt together.
    p->translate(selected.center());
    p->rotate(-8);
    const QRectF local(-selected.width() / 2, -selected.height() / 2, selected.width(), selected.height());
    // draw() is called directly because the painter is already moved and rotated. The inset of 12
    // keeps the glyph, now 146 across, off the dashed frame.
    m_emoji.draw(p, local.adjusted(12, 12, -12, -12), u"1f697", error);
    selection(p, local);
    touch(p, local.bottomRight() + QPointF(4, 4));
    // Dragging the corner outwards makes the picture larger.
    p->setPen(QPen(QColor(0xff, 0x8a, 0x3d), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF from = local.bottomRight() + QPointF(26, 26), to = local.bottomRight() + QPointF(62, 62);
    p->drawLine(from, to);
    // The arrow runs at 45 degrees in this frame, so two strokes along the axes are enough for its
    // head.
    p->drawLine(to, to - QPointF(14, 0));
    p->drawLine(to, to - QPointF(0, 14));
    p->restore();
}

void HelpPainter::ownPictures(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xfd, 0xf2, 0xe7), QColor(0xf1, 0xee, 0xfb));
    // A landscape photo: sky, sun, hills and a lake.
    const QRectF photo(40, 40, 440, 330);
    QPainterPath frame;
    frame.addRoundedRect(photo, 10, 10);
    Shapes::softShadow(p, frame, QPointF(0, 6), 10, QColor(50, 40, 90, 80));
    p->save();
    // The clip gives the sky and hills the photo's rounded corners. It must be lifted again before
    // the crop marks and arrows are drawn, which the matching restore does.
    p->setClipPath(frame);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor(0x7e, 0xc4, 0xf5));
    // There is no stop at 1, so the pale colour simply continues from 198 below the photo's top
    // down to the bottom.
    sky.setColorAt(0.6, QColor(0xd6, 0xee, 0xfc));
    p->fillRect(photo, sky);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xff, 0xe0, 0x7a));
    p->drawEllipse(photo.topLeft() + QPointF(330, 80), 38, 38);
    QPainterPath far;
    far.moveTo(photo.left(), photo.top() + 230);
    far.lineTo(photo.left() + 120, photo.top() + 120);
    far.lineTo(photo.left() + 220, photo.top() + 200);
    far.lineTo(photo.left() + 320, photo.top() + 110);
    far.lineTo(photo.right(), photo.top() + 210);
    far.lineTo(photo.right(), photo.bottom());
    far.lineTo(photo.left(), photo.bottom());
    far.closeSubpath();
    p->fillPath(far, QColor(0x8a, 0xb6, 0x9a));
    QPainterPath snow;
    // The cap's outer corners follow the ridge of the far hills. The left slope is at about 142
    // for x 96 and the right one at about 139 for x 144, so 144 and 140 lie just under it. Moving
    // the peak means moving these points too.
    snow.moveTo(photo.left() + 96, photo.top() + 144);
    snow.lineTo(photo.left() + 120, photo.top() + 120);
    snow.lineTo(photo.left() + 144, photo.top() + 140);
    snow.lineTo(photo.left() + 120, photo.top() + 136);
    snow.closeSubpath();
    p->fillPath(snow, Qt::white);
    // Drawn after the far hills, so it hides their lower part and the dog can stand in front of
    // both.
    QPainterPath near;
    near.moveTo(photo.left(), photo.top() + 270);
    near.cubicTo(photo.left() + 150, photo.top() + 220, photo.left() + 300, photo.top() + 300, photo.right(),
        photo.top() + 250);
    near.lineTo(photo.right(), photo.bottom());
    near.lineTo(photo.left(), photo.bottom());
    near.closeSubpath();
    p->fillPath(near, QColor(0x5e, 0x9e, 0x74));
    emoji(p, photo.topLeft() + QPointF(215, 235), 90, 0, u"1f415", error);
    p->restore();

    // The crop rectangle: everything outside it is dimmed.
    const QRectF crop(photo.left() + 150, photo.top() + 160, 140, 140);
    // Subtracting from the rounded frame, not from its rectangle, keeps the dimming off the area
    // outside the photo's corners. The lambda is there only to build the inner path in place.
    QPainterPath outside = frame.subtracted([&] {
        QPainterPath inner;
        inner.addRect(crop);
        return inner;
    }());
    p->fillPath(outside, QColor(20, 20, 40, 120));
    p->setPen(QPen(Qt::white, 3));
    p->setBrush(Qt::NoBrush);
    p->drawRect(crop);
    p->setPen(QPen(QColor(255, 255, 255, 140), 1));
    // Two lines each way split the crop into thirds. The sides are qreal, so nothing is cut off:
    // with 140 they fall at about 46.7 and 93.3.
    for (int i = 1; i < 3; ++i) {
        p->drawLine(QPointF(crop.left() + crop.width() * i / 3, crop.top()),
            QPointF(crop.left() + crop.width() * i / 3, crop.bottom()));
        p->drawLine(QPointF(crop.left(), crop.top() + crop.height() * i / 3),
            QPointF(crop.right(), crop.top() + crop.height() * i / 3));
    }
    p->setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::SquareCap));
    const qreal l = 22;
    // The signs point each pair of strokes into the crop. The bottom-right corner at (330, 340)
    // gets lines to (308, 340) and (330, 318).
    for (const auto &[corner, dx, dy] :
        { std::tuple { crop.topLeft(), 1.0, 1.0 }, std::tuple { crop.topRight(), -1.0, 1.0 },
            std::tuple { crop.bottomLeft(), 1.0, -1.0 }, std::tuple { crop.bottomRight(), -1.0, -1.0 } }) {
        p->drawLine(corner, corner + QPointF(dx * l, 0));
        p->drawLine(corner, corner + QPointF(0, dy * l));
    }
    touch(p, crop.bottomRight());

    arrow(p, QPointF(photo.right() + 20, photo.center().y()), QPointF(photo.right() + 90, photo.center().y()),
        0, QColor(0xf2, 0x9a, 0x5b));

    // The cut-out lands on the board as a new picture.
    const QRectF area(580, 75, 190, 260);
    board(p, area, { QColor(0xff, 0xec, 0xd6), QColor(0xf9, 0xc7, 0xc0) }, 16);
    const QRectF placed(area.left() + 30, area.top() + 50, 130, 130);
    // The card reaches 7 beyond the picture on every side and so forms its border.
    Shapes::card(p, placed.adjusted(-7, -7, 7, 7), 4);
    p->save();
    p->setClipRect(placed);
    // The cut-out is drawn afresh, not copied from the photo. Sky colour, hill colour and dog
    // repeat those used there, so a change to one has to be made in both places.
    p->fillRect(placed, QColor(0xd6, 0xee, 0xfc));
    QPainterPath hill;
    hill.moveTo(placed.left(), placed.top() + 78);
    hill.cubicTo(placed.left() + 40, placed.top() + 60, placed.left() + 90, placed.top() + 96, placed.right(),
        placed.top() + 80);
    hill.lineTo(placed.bottomRight());
    hill.lineTo(placed.bottomLeft());
    hill.closeSubpath();
    p->fillPath(hill, QColor(0x5e, 0x9e, 0x74));
    emoji(p, placed.topLeft() + QPointF(65, 75), 84, 0, u"1f415", error);
    // The clip must end here, because the bars lie below the picture and would otherwise be cut
    // away.
    p->restore();
    bars(p, QRectF(area.left() + 35, area.top() + 205, 120, 36), 2, QColor(255, 255, 255, 170));
    // Where own pictures come from: the gallery, the camera and a web address.
    const QRectF sources(photo.center().x() - 150, 470, 300, 90);
    // The radius is half the height of 90, which rounds the ends into a pill.
    Shapes::card(p, sources, 45);
    const std::array<const char16_t *, 3> origins = { u"1f5bc", u"1f4f7", u"1f310" };
    for (size_t i = 0; i < origins.size(); ++i)
        emoji(
            p, QPointF(sources.left() + 60 + 90 * qreal(i), sources.center().y()), 58, 0, origins[i], error);
    // Points upwards, from the pill to the photo, and stops 14 below the photo's edge to leave
    // room for the tip.
    arrow(p, QPointF(photo.center().x(), sources.top() - 8), QPointF(photo.center().x(), photo.bottom() + 14),
        0, QColor(0xf2, 0x9a, 0x5b));
}

void HelpPainter::ownAffirmations(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xf6, 0xef, 0xfd), QColor(0xfd, 0xf1, 0xe8));
    const QRectF panel(60, 45, 680, 400);
    Shapes::card(p, panel, 22);
    text(p, panel.topLeft() + QPointF(340, 85), 0, PictureFonts::sans(), 50, true, false,
        QColor(0xe0, 0x56, 0x5b), u"I am strong"_s);
    text(p, panel.topLeft() + QPointF(340, 195), 0, PictureFonts::serif(), 54, false, true,
        QColor(0x6a, 0x4c, 0xc4), u"Every day is a gift"_s);
    // The third sample carries a soft glow, one of the effects a text can have.
    {
        // The glow needs the outline of the letters as a path, which text() does not provide.
        // addText() starts at the left end of the baseline, so the line is centred by its measured
        // advance, and 318 is the baseline, not the middle as in the two samples above.
        QFont font(PictureFonts::mono());
        font.setPixelSize(50);
        font.setBold(true);
        const QString line = u"Dream big"_s;
        const QFontMetricsF metrics(font);
        QPainterPath path;
        path.addText(panel.left() + (panel.width() - metrics.horizontalAdvance(line)) / 2, panel.top() + 318,
            font, line);
        // With no offset the shadow spreads evenly to all sides and reads as a glow. The letters
        // are filled on top of it and stay crisp.
        Shapes::softShadow(p, path, QPointF(0, 0), 7, QColor(0x4f, 0xd1, 0xc5, 230));
        p->fillPath(path, QColor(0x13, 0x7a, 0x74));
    }
    emoji(p, panel.topLeft() + QPointF(600, 300), 60, 12, u"2728", error);

    // The style controls: family, bold and italic, and a row of colours.
    const std::array<QString, 3> families
        = { PictureFonts::sans(), PictureFonts::serif(), PictureFonts::mono() };
    for (size_t i = 0; i < families.size(); ++i) {
        const QRectF chip(60 + 98 * qreal(i), 475, 86, 64);
        // The serif chip is shown as chosen: violet with white italic lettering, like the second
        // sample in the panel. The index depends on the order of `families`.
        Shapes::card(p, chip, 14, i == 1 ? QColor(0x6a, 0x4c, 0xc4) : Qt::white, 0.8);
        text(p, chip.center(), 0, families[i], 32, false, i == 1, i == 1 ? Qt::white : Ink, u"Aa"_s);
    }
    const std::array<std::pair<QString, bool>, 2> toggles = { { { u"B"_s, true }, { u"I"_s, false } } };
    for (size_t i = 0; i < toggles.size(); ++i) {
        const QRectF chip(372 + 74 * qreal(i), 475, 62, 64);
        Shapes::card(p, chip, 14, Qt::white, 0.8);
        text(p, chip.center(), 0, PictureFonts::serif(), 34, toggles[i].second, !toggles[i].second, Ink,
            toggles[i].first);
    }
    const std::array<QColor, 5> colors = { QColor(0xe0, 0x56, 0x5b), QColor(0xf5, 0xa6, 0x23),
        QColor(0x3d, 0xb3, 0x6b), QColor(0x13, 0x7a, 0x74), QColor(0x6a, 0x4c, 0xc4) };
    for (size_t i = 0; i < colors.size(); ++i) {
        const QPointF c(548 + 46 * qreal(i), 507);
        p->setPen(QPen(Qt::white, 4));
        p->setBrush(colors[i]);
        QPainterPath dot;
        dot.addEllipse(c, 18, 18);
        // Pen and brush are set before the shadow and used after it, so this relies on
        // softShadow() leaving them as they were.
        Shapes::softShadow(p, dot, QPointF(0, 2), 3, QColor(50, 40, 90, 70));
        p->drawPath(dot);
        // Rings the violet dot, the colour of the chosen chip and the second sample. The ring
        // reaches 25.5 from its centre and the neighbouring dot 20, which just fits the spacing of
        // 46.
        if (i == 4) {
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(QColor(0x6a, 0x4c, 0xc4), 3));
            p->drawEllipse(c, 24, 24);
        }
    }
    // This is the middle of the serif chip, 18 below its centre so that the sample letters stay
    // readable. It repeats the chip's numbers and has to move with them.
    touch(p, QPointF(60 + 98 + 43, 507 + 18));
}

void HelpPainter::savingTemplate(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xe8, 0xf6, 0xf1), QColor(0xf0, 0xee, 0xfb));
    const QRectF area(50, 80, 330, 420);
    board(p, area, { QColor(0xff, 0xf1, 0xda), QColor(0xfb, 0xc9, 0xc2) }, 20);
    emoji(p, area.topLeft() + QPointF(95, 100), 100, -8, u"1f3e1", error);
    emoji(p, area.topLeft() + QPointF(245, 115), 90, 9, u"1f334", error);
    emoji(p, area.topLeft() + QPointF(230, 300), 92, -5, u"1f496", error);
    emoji(p, area.topLeft() + QPointF(90, 300), 80, 6, u"1f697", error);
    text(p, area.topLeft() + QPointF(165, 205), -3, PictureFonts::serif(), 32, true, true,
        QColor(0xb0, 0x3a, 0x62), u"My best year"_s);
    text(p, area.topLeft() + QPointF(165, 385), 0, PictureFonts::sans(), 24, true, false,
        QColor(0x4a, 0x3c, 0x8c), u"I am grateful"_s);

    arrow(p, QPointF(area.right() + 20, area.center().y() - 10),
        QPointF(area.right() + 110, area.center().y() - 10), -0.15, QColor(0xf2, 0x9a, 0x5b));

    // The same board as a card in the list of templates.
    const QRectF card(510, 110, 240, 330);
    Shapes::card(p, card, 18, Qt::white, 1.3);
    // The lower 130 of the card stay free for the title and the two bars.
    const QRectF thumb = card.adjusted(18, 18, -18, -130);
    // Variant 0 shows the house, car and heart that are also on the large board, so the card is
    // recognisable as the same one.
    miniBoard(p, thumb, 0, error);
    text(p, QPointF(card.center().x(), thumb.bottom() + 40), 0, PictureFonts::sans(), 24, true, false, Ink,
        u"My best year"_s);
    bars(p, QRectF(card.left() + 28, thumb.bottom() + 70, card.width() - 56, 44), 2, Muted);
    // A check badge: the board is stored.
    const QPointF badge = card.topRight() + QPointF(-10, 10);
    QPainterPath circle;
    circle.addEllipse(badge, 30, 30);
    Shapes::softShadow(p, circle, QPointF(0, 3), 5, QColor(30, 90, 60, 90));
    p->fillPath(circle, QColor(0x3d, 0xb3, 0x6b));
    p->setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, drawPath() would close and fill the tick as a triangle.
    p->setBrush(Qt::NoBrush);
    QPainterPath check(badge + QPointF(-13, 1));
    check.lineTo(badge + QPointF(-4, 10));
    check.lineTo(badge + QPointF(14, -9));
    p->drawPath(check);
}

void HelpPainter::openingTemplate(QPainter *p, QString *error) const
{
    backdrop(p, QColor(0xef, 0xf0, 0xfc), QColor(0xfc, 0xef, 0xf1));
    constexpr int Columns = 3, Rows = 2;
    const QSizeF size(200, 240);
    // The width left over by the cards is shared equally between the gaps, one more than there are
    // columns, so the outer margins match the inner ones. The rows work the same way.
    const qreal gapX = (Width - Columns * size.width()) / (Columns + 1);
    const qreal gapY = (Height - Rows * size.height()) / (Rows + 1);
    // Index 4 is the middle card of the second row: 4 % 3 = 1 and 4 / 3 = 1.
    constexpr int Chosen = 4;
    for (int i = 0; i < Columns * Rows; ++i) {
        const QRectF card(gapX + (i % Columns) * (size.width() + gapX),
            gapY + (i / Columns) * (size.height() + gapY), size.width(), size.height());
        // The chosen card grows by 8 on each side, to 216 by 256. Thumbnail, bars and frame are
        // all derived from `shown`, so they grow with it.
        const QRectF shown = i == Chosen ? card.adjusted(-8, -8, 8, 8) : card;
        Shapes::card(p, shown, 16, Qt::white, i == Chosen ? 1.8 : 1.0);
        const QRectF thumb = shown.adjusted(14, 14, -14, -74);
        // The index doubles as the variant, so the six cards show the six looks, each once.
        miniBoard(p, thumb, i, error);
        bars(p, QRectF(shown.left() + 20, thumb.bottom() + 18, shown.width() - 40, 40), 2, Muted);
        if (i == Chosen) {
            // The frame reaches 12 beyond a plain card: 8 from the growth, 2 from the offset and 2
            // from half the pen. The gaps have to stay wider than that, because card 5 is painted
            // later and would cover it.
            p->setPen(QPen(Accent, 4));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(shown.adjusted(-2, -2, 2, 2), 18, 18);
            touch(p, thumb.topLeft() + QPointF(thumb.width() * 0.82, thumb.height() * 0.8));
        }
    }
}
