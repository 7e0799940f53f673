/*
 * Supplies the catalogue's screens with their shared parts: factories for the navigator, one
 * picture cache, the painting of rows and the measures of a list. A row is painted in two stages,
 * the card and its content into the row's own bitmap and the highlight later on the view's
 * painter. Text goes through drawWrapped(), which has wrappedLines() break it, and cellWidth()
 * relies on columnsFor() to share out a list's width.
 */
#include "CatalogueScreens.h"

#include "Affirm.h"
#include "CategoryView.h"
#include "MyAffirm.h"
#include "SecondView.h"
#include "SymbolsView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "shell/ScreenNames.h"
#include "widgets/ScrollingList.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

void CatalogueScreens::registerAll(ViewNavigator &navigator)
{
    // The navigator gets factories, so registering creates no screen yet.
    navigator.registerView(ScreenNames::secondView, [] { return new SecondView; });
    navigator.registerView(ScreenNames::categoryView, [] { return new CategoryView; });
    navigator.registerView(SymbolsView::screenName, [] { return new SymbolsView; });
    navigator.registerView(Affirm::screenName, [] { return new Affirm; });
    navigator.registerView(ScreenNames::myAffirm, [] { return new MyAffirm; });
}

ScaledPictureCache &CatalogueScreens::scaledPictures()
{
    // The rows keep their drawings; the pictures are only needed while drawings are made, and the
    // whole shipped catalogue at 120 pixels takes about 11 MB.
    static QPointer<ScaledPictureCache> s_pictures;
    // The application object is given as the cache's owner and deletes it on its own end. The
    // QPointer then turns null, so a later call makes a new cache instead of returning a dangling
    // one; callers must not keep the reference beyond the application.
    if (!s_pictures)
        s_pictures = new ScaledPictureCache(24 * 1024 * 1024, QCoreApplication::instance());
    return *s_pictures;
}

int CatalogueScreens::rowGap()
{
    return DeviceScreen::scaled(4);
}

void CatalogueScreens::drawRowCard(QPainter &painter, const QRectF &card)
{
    const qreal radius = DeviceScreen::scaled(10);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, QColor(0x1E, 0x29, 0x3B));
    fill.setColorAt(1, QColor(0x17, 0x20, 0x33));
    painter.setPen(QPen(QColor(0x33, 0x41, 0x55), 1));
    painter.setBrush(fill);
    // The pen is 1 wide and centred on its path, so the inset of 0.5 keeps the outline inside the
    // card: from a left edge at 4 it covers 4 to 5. Pen and brush stay set afterwards, so content
    // drawn next must choose its own.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void CatalogueScreens::drawRowMark(QPainter &painter, const QRectF &card, qreal left, const QColor &color)
{
    const qreal markWidth = qMax(2, DeviceScreen::scaled(3));
    // A card 50 high gets a mark 30 high, 10 away from top and bottom.
    const qreal inset = card.height() / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(
        QRectF(card.left() + left, card.top() + inset, markWidth, card.height() - 2 * inset), markWidth / 2,
        markWidth / 2);
}

void CatalogueScreens::drawRowHighlight(
    QPainter &painter, const QRectF &card, const QStyleOptionViewItem &option)
{
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    if (!hovered && !focused)
        return;
    QColor edge = Theme::accent();
    // Focus wins over hover: a row with both gets the opaque frame.
    edge.setAlpha(focused ? 255 : 170);
    const qreal weight = qMax(1, DeviceScreen::scaled(1.5));
    const qreal radius = DeviceScreen::scaled(10);
    // This painter belongs to the view, which goes on to draw other rows with it, so its state is
    // put back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, weight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2), radius, radius);
    painter.restore();
}

QStringList CatalogueScreens::wrappedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The layout decides where the line breaks only once it has a width, so the start and
        // length are read after this.
        line.setLineWidth(width);
        // With maxLines 2 and breaks after "one two" and "three", the second line is made from
        // "three four", not just "three", so the ellipsis appears only if the whole rest is too
        // wide.
        if (lines.size() + 1 == maxLines) {
            // The last line takes the rest of the text, shortened to fit.
            lines.append(metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
        } else {
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    layout.endLayout();
    return lines;
}

void CatalogueScreens::drawWrapped(
    QPainter &painter, const QRectF &box, const QString &text, int maxLines, bool centred)
{
    const QFontMetricsF metrics(painter.font());
    // At least one line is drawn even in a box lower than a line. A box 50 high with a line
    // spacing of 20 takes 2 lines, which start 5 below its top when centred.
    const int fitting = qMax(1, int(box.height() / metrics.lineSpacing()));
    const QStringList lines = wrappedLines(text, painter.font(), box.width(), qMin(maxLines, fitting));
    const qreal height = lines.size() * metrics.lineSpacing();
    qreal y = box.top() + (centred ? (box.height() - height) / 2 : 0);
    for (const QString &line : lines) {
        // drawText() takes the baseline, hence the ascent added to the line's top.
        painter.drawText(QPointF(box.left(), y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
}

QListView *CatalogueScreens::makeList(
    QWidget *parent, const QString &objectName, QAbstractItemDelegate *renderer)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    // The view does not take the delegate over, so its owner must keep it alive as long as the
    // list uses it.
    list->setItemDelegate(renderer);
    ScrollingList::setUpGrid(list, u"black"_s);
    return list;
}

int CatalogueScreens::columnsFor(int width)
{
    return width >= DeviceScreen::scaled(560) ? 2 : 1;
}

int CatalogueScreens::cellWidth(QListView *list)
{
    // The list lays its rows out as if its scroll bar showed, whether it does yet or not; the cells
    // share that width, so they stand side by side from the first layout on.
    const int scrollBar
        = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // The columns are chosen from what is left beside the scroll bar. With a bar of 18, a list 820
    // wide leaves 801, and two columns of 400 fit because the division rounds down.
    const int width = list->contentsRect().width() - scrollBar - 1;
    return width / columnsFor(width);
}
