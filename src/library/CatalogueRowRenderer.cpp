/*
 * Draws list rows by way of kept bitmaps: paint() asks drawing() for the finished row, copies it
 * to the view and lays the highlight on top. A kept bitmap fits one cell width and one pixel
 * ratio, so a change of either empties the store. Row pictures come from the cache shared through
 * CatalogueScreens, which preparePictures() fills ahead and drawPicture() reads.
 */
#include "CatalogueRowRenderer.h"

#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/ScaledPictureCache.h"

#include <QAbstractItemModel>

CatalogueRowRenderer::CatalogueRowRenderer(
    qsizetype drawingBudget, QPainter::RenderHints hints, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_hints(hints)
    , m_cellWidth(DeviceScreen::resolution().width())
    , m_drawings(drawingBudget)
{ }

void CatalogueRowRenderer::setCellWidth(int width)
{
    // Clamped before the comparison, so a list that keeps asking for widths below the minimum
    // arrives at the same value each time and loses no drawings.
    width = qMax(width, minimumCellWidth());
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    m_drawings.clear();
    emit sizeHintChanged(QModelIndex());
}

int CatalogueRowRenderer::cardGap() const
{
    return CatalogueScreens::rowGap();
}

bool CatalogueRowRenderer::hasDrawing(const QModelIndex &index) const
{
    return m_drawings.contains(drawingKey(index));
}

QPixmap CatalogueRowRenderer::drawing(const QModelIndex &index, qreal pixelRatio) const
{
    if (pixelRatio != m_pixelRatio) {
        m_drawings.clear();
        m_pixelRatio = pixelRatio;
    }
    const QString key = drawingKey(index);
    if (const QPixmap *kept = m_drawings.object(key))
        return *kept;

    const QSize size(m_cellWidth, rowHeight());
    // A cell of 400 by 100 at ratio 2 gets 800 by 200 pixels, while the painter still works in
    // cell units.
    QPixmap bitmap(size * pixelRatio);
    bitmap.setDevicePixelRatio(pixelRatio);
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    painter.setRenderHints(m_hints);
    const int gap = cardGap();
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(gap, gap, -gap, -gap);
    CatalogueScreens::drawRowCard(painter, card);
    drawContent(painter, QRect(QPoint(0, 0), size), card, index, pixelRatio);
    painter.end();

    // The cost is four bytes a pixel: 800 by 200 makes 640000. QCache deletes at once an object
    // that costs more than its whole budget, so the local bitmap is returned, not the inserted
    // one.
    m_drawings.insert(key, new QPixmap(bitmap), qMax(1, int(bitmap.width() * bitmap.height() * 4)));
    return bitmap;
}

QString CatalogueRowRenderer::picturePath(const QModelIndex &) const
{
    return {};
}

QSize CatalogueRowRenderer::picturePlace() const
{
    return {};
}

void CatalogueRowRenderer::preparePictures(const QAbstractItemModel &model, qreal pixelRatio) const
{
    ScaledPictureCache &pictures = CatalogueScreens::scaledPictures();
    const QSize pixels = picturePlace() * pixelRatio;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString path = picturePath(model.index(row, 0));
        if (!path.isEmpty())
            pictures.prepare(path, pixels, ScaledPictureCache::Fit::Inside);
    }
}

void CatalogueRowRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(option.rect.topLeft(), drawing(index, ratio));
    const int gap = cardGap();
    // Hover and focus change while the row's content does not, so they stay out of the kept
    // bitmap.
    CatalogueScreens::drawRowHighlight(*painter, QRectF(option.rect).adjusted(gap, gap, -gap, -gap), option);
}

QSize CatalogueRowRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_cellWidth, rowHeight());
}

int CatalogueRowRenderer::sideForDpi(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 50, 100, 120);
}

void CatalogueRowRenderer::drawPicture(
    QPainter &painter, const QRect &place, const QString &path, qreal pixelRatio)
{
    const QImage scaled = CatalogueScreens::scaledPictures().picture(
        path, place.size() * pixelRatio, ScaledPictureCache::Fit::Inside);
    if (scaled.isNull())
        return;
    // Back from pixels to cell units: in a place of 100 by 100 at ratio 2, a picture of 200 by 100
    // pixels is shown 100 by 50, starting 25 below the top.
    const QSizeF shown = QSizeF(scaled.size()) / pixelRatio;
    painter.drawImage(QRectF(QPointF(place.left() + (place.width() - shown.width()) / 2,
                                 place.top() + (place.height() - shown.height()) / 2),
                          shown),
        scaled);
}
