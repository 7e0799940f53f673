/*
 * Draws each app as a card and fetches its icon on the way. paint() requests the icon, draws a
 * plain rounded square while the cache has none, and relies on iconLoaded() to bring a later
 * repaint. The cache and the set of requested sources are mutable because painting is const.
 * sizeHint() and paint() use the same fonts, gaps and padding, so a change to the layout has to be
 * made in both.
 */
#include "AdvItemRenderer.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/PictureLoader.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Icons are small; a few hundred of them fit.
constexpr qsizetype iconBudget = 8 * 1024 * 1024;

// Space outside the card on each side; neighbouring cards therefore stand two gaps apart.
int gap()
{
    return DeviceScreen::scaled(4);
}

// Space inside the card, around the icon, the text and the arrow.
int padding()
{
    return DeviceScreen::scaled(10);
}

QFont nameFont()
{
    return Theme::font(16, true);
}

QFont descFont()
{
    return Theme::font(13);
}

// The description in at most two lines of width, the second shortened when the text goes on.
QStringList descLines(const QString &text, qreal width)
{
    const QFontMetricsF metrics(descFont());
    QTextLayout layout(text, descFont());
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's start and length are read, since it decides
        // where the text breaks.
        line.setLineWidth(width);
        // This is the second line. It takes all the remaining text, not just what fits, so that
        // elidedText() can end it with an ellipsis if a third line would be needed.
        if (lines.size() == 1) {
            lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

AdvItemRenderer::AdvItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_icons(iconBudget)
    , m_arrow(PictureLoader::shared().loadLocal(u"icons/arrow_right.png"_s))
{ }

QImage AdvItemRenderer::icon(const QString &source) const
{
    return m_icons.find(source).value_or(QImage());
}

void AdvItemRenderer::requestIcon(const QString &source) const
{
    if (source.isEmpty() || m_requested.contains(source))
        return;
    // Noted before loading, so repeated paints start only one load for each source, whether or not
    // it succeeds.
    m_requested.insert(source);
    // A local icon comes at once, while its row is drawn; only one that comes later asks for a
    // drawing of its own.
    auto drawing = std::make_shared<bool>(true);
    auto *self = const_cast<AdvItemRenderer *>(this);
    // The flag is still true if the callback runs inside load(), and false once load() has
    // returned. It is shared because the callback may run after this function has ended.
    PictureLoader::shared().load(source, &m_icons, self, [self, drawing](const QImage &) {
        if (!*drawing)
            emit self->iconLoaded();
    });
    *drawing = false;
}

QSize AdvItemRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const QFontMetrics name(nameFont());
    const QFontMetrics desc(descFont());
    // Two description lines are reserved even for a short text, so all rows are equally high. With
    // a name 20 high and description lines of 16, the text takes 20 + 2 + 32 = 54 unscaled; the
    // icon's 64 wins, and the row becomes 64 + 20 + 8 = 92.
    const int text = name.height() + DeviceScreen::scaled(2) + 2 * desc.lineSpacing();
    // A list of one column gives every row its whole width.
    return QSize(1, qMax(ICON_SIZE, text) + 2 * padding() + 2 * gap());
}

void AdvItemRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = QRectF(option.rect).adjusted(gap(), gap(), -gap(), -gap());
    const qreal radius = DeviceScreen::scaled(10);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    const bool pressed = option.state.testFlag(QStyle::State_Sunken);
    fill.setColorAt(0, pressed ? QColor(0x33, 0x41, 0x55) : QColor(0x1E, 0x29, 0x3B));
    fill.setColorAt(1, pressed ? QColor(0x1E, 0x29, 0x3B) : QColor(0x17, 0x20, 0x33));
    const bool marked
        = option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_HasFocus);
    painter->setPen(
        QPen(marked ? Theme::accent() : QColor(0x33, 0x41, 0x55), qMax(1, DeviceScreen::scaled(1))));
    painter->setBrush(fill);
    // The half-pixel inset puts a one-pixel outline on pixel centres and keeps it inside the card.
    painter->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QRectF iconBox(card.left() + padding(), card.center().y() - ICON_SIZE / 2.0, ICON_SIZE, ICON_SIZE);
    const QString source = index.data(IconRole).toString();
    // Has to come before icon(): a local icon reaches the cache during this call and can be drawn
    // in the same pass.
    requestIcon(source);
    const QImage picture = icon(source);
    QPainterPath rounded;
    rounded.addRoundedRect(iconBox, ICON_SIZE / 5.0, ICON_SIZE / 5.0);
    if (picture.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0x33, 0x41, 0x55));
        painter->drawPath(rounded);
    } else {
        // Every icon gets the rounded corners of the app's own, whatever shape the feed sends.
        painter->save();
        // The clip would also cut the arrow and the text, hence the inner save and restore.
        painter->setClipPath(rounded);
        // Fits the whole picture without distortion: 128 x 64 becomes 64 x 32, centred with 16
        // free above and below.
        const QSizeF fitted = QSizeF(picture.size()).scaled(iconBox.size(), Qt::KeepAspectRatio);
        painter->drawImage(
            QRectF(iconBox.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), picture);
        painter->restore();
    }

    const qreal arrowSide = DeviceScreen::scaled(22);
    const QRectF arrowBox(
        card.right() - padding() - arrowSide, card.center().y() - arrowSide / 2, arrowSide, arrowSide);
    if (!m_arrow.isNull())
        painter->drawImage(arrowBox, m_arrow);

    const qreal textLeft = iconBox.right() + padding();
    // At least 1, so that a very narrow row does not give a negative width.
    const qreal textWidth = qMax<qreal>(1, arrowBox.left() - padding() - textLeft);
    const QFontMetricsF nameMetrics(nameFont());
    const QFontMetricsF descMetrics(descFont());
    const QStringList desc = descLines(index.data(DescRole).toString(), textWidth);
    // Counts the lines really present, so a name with a one-line description is still centred
    // vertically.
    const qreal textHeight
        = nameMetrics.height() + DeviceScreen::scaled(2) + desc.size() * descMetrics.lineSpacing();
    qreal y = card.center().y() - textHeight / 2;
    painter->setFont(nameFont());
    painter->setPen(Qt::white);
    painter->drawText(QRectF(textLeft, y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    y += nameMetrics.height() + DeviceScreen::scaled(2);
    painter->setFont(descFont());
    painter->setPen(Theme::mutedText());
    for (const QString &line : desc) {
        painter->drawText(QRectF(textLeft, y, textWidth, descMetrics.lineSpacing()),
            Qt::AlignLeft | Qt::AlignVCenter, line);
        y += descMetrics.lineSpacing();
    }
    painter->restore();
}
