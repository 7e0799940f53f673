/*
 * Paints the cells of the background list and decides their size. Pictures come from one shared
 * cache, scaled to a box that stays the same for the renderer's life; drawing() rounds their
 * corners and keeps the bitmap, and paint() copies it and adds the frame. preparePicture() and
 * isPictureMade() let the owner fill m_drawings before a row is first shown. The owner also sets
 * the cell width, normally with the help of columnsFor().
 */
#include "BackgroundItemRenderer.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/ScaledPictureCache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

BackgroundItemRenderer::BackgroundItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pictureWidth(DeviceScreen::resolution().height() / 2)
    , m_padding(DeviceScreen::scaled(5))
{
    // The narrowest cell that holds the picture and its padding; setCellWidth() never goes below
    // it.
    m_cellWidth = m_pictureWidth + 2 * m_padding;
}

ScaledPictureCache &BackgroundItemRenderer::imageCache()
{
    // The rows keep their own drawings, so the pictures are needed only while drawings are made or
    // made again; the shipped backgrounds at the largest box take about 14 MB.
    static QPointer<ScaledPictureCache> s_imageCache;
    // The application object owns the cache and deletes it. The QPointer then turns null, so a
    // later call makes a new cache instead of using a dangling pointer.
    if (!s_imageCache)
        s_imageCache = new ScaledPictureCache(32 * 1024 * 1024, QCoreApplication::instance());
    return *s_imageCache;
}

void BackgroundItemRenderer::preparePicture(const QString &source) const
{
    // The source, box and fit must be the same here, in isPictureMade() and in drawing(), so that
    // all three speak of the same scaled picture.
    imageCache().prepare(source, pictureSize(), ScaledPictureCache::Fit::Cover);
}

bool BackgroundItemRenderer::isPictureMade(const QString &source) const
{
    return imageCache().isMade(source, pictureSize(), ScaledPictureCache::Fit::Cover);
}

QSize BackgroundItemRenderer::pictureSize() const
{
    // Rounded to the nearest pixel: a width of 401 gives 300.75, so a height of 301.
    return QSize(m_pictureWidth, int(std::lround(m_pictureWidth * 3.0 / 4.0)));
}

void BackgroundItemRenderer::setCellWidth(int width)
{
    width = qMax(width, m_pictureWidth + 2 * m_padding);
    // A resize that changes only the height ends here and spares the list a new layout.
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    // The view lays out its items again on this signal. The index is empty because the width holds
    // for all rows.
    emit sizeHintChanged(QModelIndex());
}

int BackgroundItemRenderer::columnsFor(int viewportWidth) const
{
    // Whole division drops the column that would not fit, and a viewport narrower than one cell
    // still gets one column.
    return qMax(1, viewportWidth / (m_pictureWidth + 2 * m_padding));
}

QPixmap BackgroundItemRenderer::drawing(const QString &source) const
{
    // A kept null bitmap is returned too, so a failed picture is not asked for again on each
    // repaint.
    if (const auto kept = m_drawings.constFind(source); kept != m_drawings.cend())
        return *kept;
    const QSize box = pictureSize();
    const QImage scaled = imageCache().picture(source, box, ScaledPictureCache::Fit::Cover);
    QPixmap bitmap;
    if (!scaled.isNull()) {
        // Covers the box, the overflow cut off evenly, with rounded corners as the app's cards have.
        bitmap = QPixmap(box);
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corners;
        const qreal radius = DeviceScreen::scaled(8);
        corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), radius, radius);
        painter.setClipPath(corners);
        // The offset is zero or negative, as the picture covers the box: 534 x 300 in a box of 400
        // x 300 starts at x = -67 and loses 67 pixels on each side.
        painter.drawImage(
            QPoint((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2), scaled);
    }
    m_drawings.insert(source, bitmap);
    return bitmap;
}

void BackgroundItemRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString source = index.data(SourceRole).toString();
    const QSize box = pictureSize();
    const QRect target(
        QPoint(option.rect.left() + (option.rect.width() - box.width()) / 2, option.rect.top() + m_padding),
        box);
    const QPixmap bitmap = drawing(source);
    // The view paints other cells with the same painter, so its pen, brush and hints are put back
    // at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal radius = DeviceScreen::scaled(8);
    // A picture that could not be read shows as a plain slate card of the same shape.
    if (bitmap.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::slate());
        painter->drawRoundedRect(target, radius, radius);
    } else {
        painter->drawPixmap(target.topLeft(), bitmap);
    }
    const bool current = index.data(CurrentRole).toBool();
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (current || hovered) {
        // The background in use gets the thicker, opaque frame, also while hovered; a row that is
        // only hovered gets a thinner, translucent one.
        const int weight = DeviceScreen::scaled(current ? 3 : 2);
        QColor edge = Theme::accent();
        if (!current)
            edge.setAlpha(160);
        painter->setPen(QPen(edge, weight));
        painter->setBrush(Qt::NoBrush);
        // A pen draws half its weight on either side of the line. Moving a line of weight 3
        // inwards by 1.5 keeps the whole frame inside the picture's box.
        const qreal half = weight / 2.0;
        painter->drawRoundedRect(QRectF(target).adjusted(half, half, -half, -half), radius, radius);
    }
    painter->restore();
}

QSize BackgroundItemRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_cellWidth, pictureSize().height() + 2 * m_padding);
}
