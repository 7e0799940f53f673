/*
 * Draws the affirmation rows for CatalogueRowRenderer: the row height is settled once, at
 * construction, from the screen's DPI class, and the limit on the gap between cards follows from
 * it.
 */
#include "AffItemRenderer.h"

#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

AffItemRenderer::AffItemRenderer(QObject *parent)
    : CatalogueRowRenderer(32 * 1024 * 1024, QPainter::Antialiasing | QPainter::TextAntialiasing, parent)
    , m_rowHeight(rowHeight(DeviceScreen::applicationDpi()))
{ }

int AffItemRenderer::rowHeight(int dpiClass)
{
    return sideForDpi(dpiClass);
}

int AffItemRenderer::cardGap() const
{
    // Whole-number division: a row 100 high allows a gap of at most 8, one 50 high at most 4.
    return qMin(CatalogueScreens::rowGap(), m_rowHeight / 12);
}

QString AffItemRenderer::drawingKey(const QModelIndex &index) const
{
    // The text alone is the key, so rows with equal text have equal keys.
    return index.data().toString();
}

void AffItemRenderer::drawContent(
    QPainter &painter, const QRect &, const QRectF &card, const QModelIndex &index, qreal) const
{
    // A teal mark at the start of the row, as a quote has.
    CatalogueScreens::drawRowMark(painter, card, DeviceScreen::scaled(10), Theme::accent());

    const QFont font = Theme::font(15);
    painter.setFont(font);
    painter.setPen(QColor(0xF1, 0xF5, 0xF9));
    const qreal left = card.left() + DeviceScreen::scaled(22);
    // With scaled insets of 22 and 12, a card from 0 to 300 leaves a box 266 wide.
    const QRectF box(left, card.top(), card.right() - DeviceScreen::scaled(12) - left, card.height());
    CatalogueScreens::drawWrapped(painter, box, index.data().toString(), 3, true);
}
