#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

// A row of the symbol list: the symbol's picture, its name and its description (the search words
// are not shown). The picture is as wide as the DPI class says; the rows share one picture cache and
// each row's drawing is kept as an opaque bitmap, so scrolling only copies bitmaps.
class SymbolsItems final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The row's name is its display text; these hold the picture's path and the description.
    static constexpr int FileRole = Qt::UserRole + 1;
    static constexpr int DescRole = Qt::UserRole + 2;

    explicit SymbolsItems(QObject *parent = nullptr);

    // The width of the picture, for a DPI class: 120 at 320, 100 at 240, 50 at 160 and any other.
    static int pictureWidth(int dpiClass);
    int pictureWidth() const { return m_pictureWidth; }
    int rowHeight() const;

    // The width of one cell of the list, set by the list as its width changes.
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);

    // The row's drawing at the cell width, made on first use and kept.
    QPixmap drawing(const QModelIndex &index, qreal pixelRatio = 1) const;
    bool hasDrawing(const QModelIndex &index) const;
    qsizetype drawingCount() const { return m_drawings.count(); }
    // Where the picture stands in a row drawn at rect.
    QRect pictureRect(const QRect &rect) const;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QString keyOf(const QModelIndex &index) const;

    int m_pictureWidth = 0;
    int m_cellWidth = 0;
    mutable qreal m_pixelRatio = 1;
    mutable QCache<QString, QPixmap> m_drawings;
};
