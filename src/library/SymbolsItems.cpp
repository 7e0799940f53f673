/*
 * Lays out and paints one list row: a square picture on the left, with a one-line name and up to
 * three lines of description beside it. m_pictureWidth, fixed at construction from the screen's
 * DPI, drives the row's height, the picture's place and, through it, the text's. drawingKey()
 * names the data that drawContent() reads, so a role added to the drawing must join the key too.
 */
#include "SymbolsItems.h"

#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

namespace {

// Room for the drawings of a few screens of rows, however the list is scrolled.
constexpr qsizetype drawingBudget = 48 * 1024 * 1024;

} // namespace

SymbolsItems::SymbolsItems(QObject *parent)
    : CatalogueRowRenderer(drawingBudget,
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing, parent)
    , m_pictureWidth(pictureWidth(DeviceScreen::applicationDpi()))
{ }

int SymbolsItems::pictureWidth(int dpiClass)
{
    return sideForDpi(dpiClass);
}

// Matches pictureRect(): gap and padding once above and once below the picture. With a picture of
// 100, a padding of 9 and a gap of 6, a row is 100 + 18 + 12 = 130 high.
int SymbolsItems::rowHeight() const
{
    return m_pictureWidth + 2 * DeviceScreen::scaled(6) + 2 * CatalogueScreens::rowGap();
}

QString SymbolsItems::drawingKey(const QModelIndex &index) const
{
    // The line breaks keep the fields apart: without them "ab" with "c" and "a" with "bc" would
    // give the same key.
    return index.data(FileRole).toString() + u'\n' + index.data(Qt::DisplayRole).toString() + u'\n'
        + index.data(DescRole).toString();
}

QString SymbolsItems::picturePath(const QModelIndex &index) const
{
    return index.data(FileRole).toString();
}

QRect SymbolsItems::pictureRect(const QRect &rect) const
{
    const int gap = CatalogueScreens::rowGap();
    const int padding = DeviceScreen::scaled(6);
    return QRect(rect.left() + gap + padding, rect.top() + gap + padding, m_pictureWidth, m_pictureWidth);
}

void SymbolsItems::drawContent(
    QPainter &painter, const QRect &row, const QRectF &card, const QModelIndex &index, qreal pixelRatio) const
{
    const QRect place = pictureRect(row);
    drawPicture(painter, place, index.data(FileRole).toString(), pixelRatio);

    const int padding = DeviceScreen::scaled(6);
    // QRect::right() is the last column inside the rectangle, hence the + 1.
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
    // For a picture 100 high, a name line of 22 and description lines of 18, (100 - 22) / 18 gives
    // 4, bounded to 3; a text that fills them makes a block of 22 + 54 = 76, starting 12 below the
    // picture's top. A block taller than the picture starts at its top and runs over below.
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
}
