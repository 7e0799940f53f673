#include "AffItemRenderer.h"

#include "CatalogueScreens.h"
#include "platform/DeviceScreen.h"
#include "platform/Theme.h"

#include <QPainter>

AffItemRenderer::AffItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_rowHeight(rowHeight(DeviceScreen::applicationDpi()))
    , m_cellWidth(DeviceScreen::resolution().width())
    , m_drawings(32 * 1024 * 1024)
{ }

int AffItemRenderer::rowHeight(int dpiClass)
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

void AffItemRenderer::setCellWidth(int width)
{
    width = qMax(width, m_rowHeight * 2);
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    m_drawings.clear();
    emit sizeHintChanged(QModelIndex());
}

QPixmap AffItemRenderer::drawing(const QModelIndex &index, qreal pixelRatio) const
{
    if (pixelRatio != m_pixelRatio) {
        m_drawings.clear();
        m_pixelRatio = pixelRatio;
    }
    const QString text = index.data().toString();
    if (const QPixmap *kept = m_drawings.object(text))
        return *kept;

    const QSize size(m_cellWidth, m_rowHeight);
    QPixmap bitmap(size * pixelRatio);
    bitmap.setDevicePixelRatio(pixelRatio);
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int gap = qMin(CatalogueScreens::rowGap(), m_rowHeight / 12);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(gap, gap, -gap, -gap);
    CatalogueScreens::drawRowCard(painter, card);

    // A teal mark at the start of the row, as a quote has.
    const qreal markWidth = qMax(2, DeviceScreen::scaled(3));
    const qreal inset = card.height() / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::accent());
    painter.drawRoundedRect(QRectF(card.left() + DeviceScreen::scaled(10), card.top() + inset, markWidth,
                                card.height() - 2 * inset),
        markWidth / 2, markWidth / 2);

    const QFont font = Theme::font(15);
    painter.setFont(font);
    painter.setPen(QColor(0xF1, 0xF5, 0xF9));
    const qreal left = card.left() + DeviceScreen::scaled(22);
    const QRectF box(left, card.top(), card.right() - DeviceScreen::scaled(12) - left, card.height());
    CatalogueScreens::drawWrapped(painter, box, text, 3, true);
    painter.end();

    m_drawings.insert(text, new QPixmap(bitmap), qMax(1, int(bitmap.width() * bitmap.height() * 4)));
    return bitmap;
}

void AffItemRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(option.rect.topLeft(), drawing(index, ratio));
    const int gap = qMin(CatalogueScreens::rowGap(), m_rowHeight / 12);
    CatalogueScreens::drawRowHighlight(*painter, QRectF(option.rect).adjusted(gap, gap, -gap, -gap), option);
}

QSize AffItemRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_cellWidth, m_rowHeight);
}
