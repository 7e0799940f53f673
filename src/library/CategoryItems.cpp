/*
 * Paints the rows of the category list, with the icon at the left, the label centred on the card's
 * height and a dimmed chevron at the right. picturePath() names the picture a row needs,
 * drawingKey() tells one finished drawing from another, and drawContent() paints the row from the
 * same two model roles. rowHeight() and iconRect() build on the same insets, so a change to one
 * must be made in the other.
 */
#include "CategoryItems.h"

#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/PictureLoader.h"

using namespace Qt::Literals::StringLiterals;

CategoryItems::CategoryItems(QObject *parent)
    : CatalogueRowRenderer(16 * 1024 * 1024,
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing, parent)
    , m_chevron(PictureLoader::shared().loadLocal(u"icons/arrow_right.png"_s))
{ }

int CategoryItems::rowHeight() const
{
    // With a row gap of 4 and scaled(6) giving 6, the height is 64 + 12 + 8 = 84; iconRect() puts
    // the icon 10 below the top, which leaves 10 under it.
    return IconSide + 2 * DeviceScreen::scaled(6) + 2 * CatalogueScreens::rowGap();
}

QRect CategoryItems::iconRect(const QRect &rect) const
{
    const int inset = CatalogueScreens::rowGap() + DeviceScreen::scaled(6);
    return QRect(rect.left() + inset + DeviceScreen::scaled(4), rect.top() + inset, IconSide, IconSide);
}

QString CategoryItems::picturePath(const QModelIndex &index) const
{
    return index.data(ImageRole).toString();
}

QString CategoryItems::drawingKey(const QModelIndex &index) const
{
    // Both parts that change the drawing are in the key; the line break keeps "a" + "bc" apart
    // from "ab" + "c".
    return index.data(ImageRole).toString() + u'\n' + index.data().toString();
}

void CategoryItems::drawContent(
    QPainter &painter, const QRect &row, const QRectF &card, const QModelIndex &index, qreal pixelRatio) const
{
    const QRect icon = iconRect(row);
    drawPicture(painter, icon, index.data(ImageRole).toString(), pixelRatio);

    const int chevronSide = DeviceScreen::scaled(18);
    const qreal right = card.right() - DeviceScreen::scaled(10);
    if (!m_chevron.isNull()) {
        painter.setOpacity(0.7);
        painter.drawImage(
            QRectF(right - chevronSide, card.center().y() - chevronSide / 2.0, chevronSide, chevronSide),
            m_chevron);
        // Without this reset the label below would be drawn at 0.7 as well.
        painter.setOpacity(1);
    }
    // QRect::right() is the last pixel inside the icon, hence the 1 added to reach its outer edge.
    const qreal left = icon.right() + 1 + DeviceScreen::scaled(14);
    const QFont font = Theme::font(17, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    const qreal width = right - chevronSide - DeviceScreen::scaled(8) - left;
    CatalogueScreens::drawWrapped(painter,
        QRectF(left, card.center().y() - lineHeight / 2, width, lineHeight), index.data().toString(), 1);
}
