#pragma once

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

// What the rows of the catalogue's lists share: each row is drawn once, as a card over the screen's
// black, into an opaque bitmap of the cell's size that is kept, so scrolling only copies bitmaps. A
// row type says how high a row is, what tells its drawings apart and what stands on the card.
class CatalogueRowRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    virtual int rowHeight() const = 0;

    // The width of one cell of the list, set by the list as its width changes; never below
    // minimumCellWidth().
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);

    // The row's drawing at the cell width, made on first use and kept.
    QPixmap drawing(const QModelIndex &index, qreal pixelRatio = 1) const;
    bool hasDrawing(const QModelIndex &index) const;
    qsizetype drawingCount() const { return m_drawings.count(); }

    // Has the pictures of every row of model made ahead, in the order of the rows, for a list drawn
    // at pixelRatio.
    void preparePictures(const QAbstractItemModel &model, qreal pixelRatio) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const final;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // drawingBudget: the bytes the kept drawings may take; hints: how the row's content is painted.
    explicit CatalogueRowRenderer(qsizetype drawingBudget, QPainter::RenderHints hints, QObject *parent);

    virtual int minimumCellWidth() const = 0;
    // The gap around the card, inside the row.
    virtual int cardGap() const;
    // What the row's drawing depends on: rows with equal keys share a drawing.
    virtual QString drawingKey(const QModelIndex &index) const = 0;
    // The picture a row shows, a path of the install folder, and the size of its place; none by
    // default.
    virtual QString picturePath(const QModelIndex &index) const;
    virtual QSize picturePlace() const;
    // Draws the row's content onto its card; row is the whole cell, from (0, 0).
    virtual void drawContent(QPainter &painter, const QRect &row, const QRectF &card,
        const QModelIndex &index, qreal pixelRatio) const = 0;

    // The size the rows go by at a DPI class: 120 at 320, 100 at 240, 50 at 160 and any other. A
    // symbol's picture is that wide, an affirmation's row that high.
    static int sideForDpi(int dpiClass);
    // Draws a picture of the install folder fitted into place, keeping its shape, centred; a picture
    // that cannot be read leaves its place empty. The catalogue's rows share one cache of pictures
    // at the size they are drawn, made ahead by preparePictures().
    static void drawPicture(QPainter &painter, const QRect &place, const QString &path, qreal pixelRatio);

private:
    QPainter::RenderHints m_hints;
    int m_cellWidth = 0;
    mutable qreal m_pixelRatio = 1;
    mutable QCache<QString, QPixmap> m_drawings;
};
