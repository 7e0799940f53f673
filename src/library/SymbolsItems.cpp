#include "SymbolsItems.h"

#include "CatalogueScreens.h"
#include "platform/DeviceScreen.h"
#include "platform/PictureLoader.h"
#include "platform/Theme.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room for the drawings of a few screens of rows, however the list is scrolled.
constexpr qsizetype drawingBudget = 48 * 1024 * 1024;

} // namespace

SymbolsItems::SymbolsItems(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pictureWidth(pictureWidth(DeviceScreen::applicationDpi()))
    , m_drawings(drawingBudget)
{
    m_cellWidth = DeviceScreen::resolution().width();
}

int SymbolsItems::pictureWidth(int dpiClass)
{
    switch (dpiClass) {
    case 320:
        return 120;
    case 240:
        return 100;
    default:
        return 50;
    }
}

int SymbolsItems::rowHeight() const
{
    return m_pictureWidth + 2 * DeviceScreen::scaled(6) + 2 * CatalogueScreens::rowGap();
}

void SymbolsItems::setCellWidth(int width)
{
    width = qMax(width, m_pictureWidth * 3);
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    m_drawings.clear();
    emit sizeHintChanged(QModelIndex());
}

QString SymbolsItems::keyOf(const QModelIndex &index) const
{
    return index.data(FileRole).toString() + u'\n' + index.data(Qt::DisplayRole).toString() + u'\n'
        + index.data(DescRole).toString();
}

bool SymbolsItems::hasDrawing(const QModelIndex &index) const
{
    return m_drawings.contains(keyOf(index));
}

QRect SymbolsItems::pictureRect(const QRect &rect) const
{
    const int gap = CatalogueScreens::rowGap();
    const int padding = DeviceScreen::scaled(6);
    return QRect(rect.left() + gap + padding, rect.top() + gap + padding, m_pictureWidth, m_pictureWidth);
}

QPixmap SymbolsItems::drawing(const QModelIndex &index, qreal pixelRatio) const
{
    if (pixelRatio != m_pixelRatio) {
        m_drawings.clear();
        m_pixelRatio = pixelRatio;
    }
    const QString key = keyOf(index);
    if (const QPixmap *kept = m_drawings.object(key))
        return *kept;

    const QSize size(m_cellWidth, rowHeight());
    QPixmap bitmap(size * pixelRatio);
    bitmap.setDevicePixelRatio(pixelRatio);
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const int gap = CatalogueScreens::rowGap();
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(gap, gap, -gap, -gap);
    CatalogueScreens::drawRowCard(painter, card);

    // A picture that cannot be read leaves its place empty.
    const QRect place = pictureRect(QRect(QPoint(0, 0), size));
    const QImage picture = PictureLoader::shared().loadLocal(
        index.data(FileRole).toString(), &CatalogueScreens::pictureCache());
    if (!picture.isNull()) {
        const QImage scaled
            = picture.scaled(place.size() * pixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QSizeF shown = QSizeF(scaled.size()) / pixelRatio;
        painter.drawImage(QRectF(QPointF(place.left() + (place.width() - shown.width()) / 2,
                                     place.top() + (place.height() - shown.height()) / 2),
                              shown),
            scaled);
    }

    const int padding = DeviceScreen::scaled(6);
    const qreal left = place.right() + 1 + DeviceScreen::scaled(12);
    const qreal width = card.right() - padding - left;
    const QFont nameFont = Theme::font(16, true);
    const QFont descFont = Theme::font(13);
    const qreal nameHeight = QFontMetricsF(nameFont).lineSpacing();
    const qreal descHeight = QFontMetricsF(descFont).lineSpacing();
    // The name and as many lines of the description as it needs and the picture's height holds,
    // centred together beside the picture.
    const int roomForDesc = qBound(1, int((place.height() - nameHeight) / descHeight), 3);
    const QString desc = index.data(DescRole).toString();
    const int descLines
        = desc.isEmpty() ? 0 : int(CatalogueScreens::wrappedLines(desc, descFont, width, roomForDesc).size());
    const qreal block = nameHeight + descLines * descHeight;
    const qreal top = place.top() + qMax<qreal>(0, (place.height() - block) / 2);
    painter.setFont(nameFont);
    painter.setPen(Qt::white);
    CatalogueScreens::drawWrapped(painter, QRectF(left, top, width, nameHeight), index.data().toString(), 1);
    if (descLines > 0) {
        painter.setFont(descFont);
        painter.setPen(QColor(0xCB, 0xD5, 0xE1));
        CatalogueScreens::drawWrapped(
            painter, QRectF(left, top + nameHeight, width, descLines * descHeight), desc, descLines);
    }
    painter.end();

    m_drawings.insert(key, new QPixmap(bitmap), qMax(1, int(bitmap.width() * bitmap.height() * 4)));
    return bitmap;
}

void SymbolsItems::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(option.rect.topLeft(), drawing(index, ratio));
    const int gap = CatalogueScreens::rowGap();
    CatalogueScreens::drawRowHighlight(*painter, QRectF(option.rect).adjusted(gap, gap, -gap, -gap), option);
}

QSize SymbolsItems::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_cellWidth, rowHeight());
}
