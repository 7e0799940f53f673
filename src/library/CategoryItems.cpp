#include "CategoryItems.h"

#include "CatalogueScreens.h"
#include "platform/DeviceScreen.h"
#include "platform/PictureLoader.h"
#include "platform/Theme.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

CategoryItems::CategoryItems(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_cellWidth(DeviceScreen::resolution().width())
    , m_chevron(PictureLoader::shared().loadLocal(u"icons/arrow_right.png"_s))
    , m_drawings(16 * 1024 * 1024)
{ }

int CategoryItems::rowHeight() const
{
    return IconSide + 2 * DeviceScreen::scaled(6) + 2 * CatalogueScreens::rowGap();
}

void CategoryItems::setCellWidth(int width)
{
    width = qMax(width, IconSide * 3);
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    m_drawings.clear();
    emit sizeHintChanged(QModelIndex());
}

QRect CategoryItems::iconRect(const QRect &rect) const
{
    const int inset = CatalogueScreens::rowGap() + DeviceScreen::scaled(6);
    return QRect(rect.left() + inset + DeviceScreen::scaled(4), rect.top() + inset, IconSide, IconSide);
}

QPixmap CategoryItems::drawing(const QModelIndex &index, qreal pixelRatio) const
{
    if (pixelRatio != m_pixelRatio) {
        m_drawings.clear();
        m_pixelRatio = pixelRatio;
    }
    const QString label = index.data().toString();
    const QString image = index.data(ImageRole).toString();
    const QString key = image + u'\n' + label;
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

    const QRect icon = iconRect(QRect(QPoint(0, 0), size));
    const QImage picture = PictureLoader::shared().loadLocal(image, &CatalogueScreens::pictureCache());
    if (!picture.isNull()) {
        const QImage scaled
            = picture.scaled(icon.size() * pixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QSizeF shown = QSizeF(scaled.size()) / pixelRatio;
        painter.drawImage(QRectF(QPointF(icon.left() + (icon.width() - shown.width()) / 2,
                                     icon.top() + (icon.height() - shown.height()) / 2),
                              shown),
            scaled);
    }

    const int chevronSide = DeviceScreen::scaled(18);
    const qreal right = card.right() - DeviceScreen::scaled(10);
    if (!m_chevron.isNull()) {
        painter.setOpacity(0.7);
        painter.drawImage(
            QRectF(right - chevronSide, card.center().y() - chevronSide / 2.0, chevronSide, chevronSide),
            m_chevron);
        painter.setOpacity(1);
    }
    const qreal left = icon.right() + 1 + DeviceScreen::scaled(14);
    const QFont font = Theme::font(17, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    const qreal width = right - chevronSide - DeviceScreen::scaled(8) - left;
    CatalogueScreens::drawWrapped(
        painter, QRectF(left, card.center().y() - lineHeight / 2, width, lineHeight), label, 1);
    painter.end();

    m_drawings.insert(key, new QPixmap(bitmap), qMax(1, int(bitmap.width() * bitmap.height() * 4)));
    return bitmap;
}

void CategoryItems::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(option.rect.topLeft(), drawing(index, ratio));
    const int gap = CatalogueScreens::rowGap();
    CatalogueScreens::drawRowHighlight(*painter, QRectF(option.rect).adjusted(gap, gap, -gap, -gap), option);
}

QSize CategoryItems::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_cellWidth, rowHeight());
}
