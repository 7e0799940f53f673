#pragma once

#include "CatalogueRowRenderer.h"

// A row of the symbol list: the symbol's picture, its name and its description (the search words
// are not shown). The picture is as wide as the DPI class says; the rows share one picture cache and
// each row's drawing is kept as an opaque bitmap, so scrolling only copies bitmaps.
class SymbolsItems final : public CatalogueRowRenderer
{
    Q_OBJECT

public:
    // The row's name is its display text; these hold the picture's path and the description.
    static constexpr int FileRole = Qt::UserRole + 1;
    static constexpr int DescRole = Qt::UserRole + 2;

    explicit SymbolsItems(QObject *parent = nullptr);

    // The width of the picture, for a DPI class: 120 at 320, 100 at 240, 50 at 160 and any other.
    static int pictureWidth(int dpiClass);
    int rowHeight() const override;

    // Where the picture stands in a row drawn at rect.
    QRect pictureRect(const QRect &rect) const;

protected:
    int minimumCellWidth() const override { return m_pictureWidth * 3; }
    QString picturePath(const QModelIndex &index) const override;
    QSize picturePlace() const override { return { m_pictureWidth, m_pictureWidth }; }
    QString drawingKey(const QModelIndex &index) const override;
    void drawContent(QPainter &painter, const QRect &row, const QRectF &card, const QModelIndex &index,
        qreal pixelRatio) const override;

private:
    int m_pictureWidth = 0;
};
