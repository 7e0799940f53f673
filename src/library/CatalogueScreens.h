#pragma once

#include <QStringList>

class ScaledPictureCache;
class QAbstractItemDelegate;
class QColor;
class QFont;
class QListView;
class QPainter;
class QRectF;
class QStyleOptionViewItem;
class QWidget;
class ViewNavigator;

// The add-element menu, the catalogue browser and the own affirmations: their registration with the
// navigator, and what their screens share.
class CatalogueScreens final
{
public:
    CatalogueScreens() = delete;

    // Registers SecondView, CategoryView, SymbolsView, Affirm and MyAffirm.
    static void registerAll(ViewNavigator &navigator);

    // The pictures of the catalogue's rows (symbols and category icons) at the size the rows show
    // them, shared by every list and made ahead of scrolling.
    static ScaledPictureCache &scaledPictures();

    // A list of the catalogue's screens: rows drawn by renderer, scrolled by the pixel and dragged by
    // a finger with momentum, no selection, no frame.
    static QListView *makeList(QWidget *parent, const QString &objectName, QAbstractItemDelegate *renderer);
    // How many rows stand side by side in a list of the given width: two on a wide screen.
    static int columnsFor(int width);
    // The width of one cell of such a list, its rows side by side in columnsFor() columns.
    static int cellWidth(QListView *list);

    // The card of a list row, drawn over the screen's black into a row's own bitmap: the row is
    // opaque, so the list copies it without blending.
    static void drawRowCard(QPainter &painter, const QRectF &card);
    // The upright mark at the start of a text row, as a quote has, left from the card's left edge and
    // a fifth of its height away from its top and bottom.
    static void drawRowMark(QPainter &painter, const QRectF &card, qreal left, const QColor &color);
    // The frame over a row under the mouse or with the keyboard focus.
    static void drawRowHighlight(QPainter &painter, const QRectF &card, const QStyleOptionViewItem &option);
    // The gap around a row's card, inside the row.
    static int rowGap();
    // The lines of text wrapped at word boundaries into width, at most maxLines of them, the last
    // shortened with an ellipsis when the text goes on.
    static QStringList wrappedLines(const QString &text, const QFont &font, qreal width, int maxLines);
    // Draws text wrapped at word boundaries into at most maxLines lines (fewer when box is lower), at
    // the top of box or centred in it, the last line shortened with an ellipsis when the text goes on.
    static void drawWrapped(
        QPainter &painter, const QRectF &box, const QString &text, int maxLines, bool centred = false);
};
