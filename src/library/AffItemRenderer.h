#pragma once

#include "CatalogueRowRenderer.h"

// A row of the affirmation list: the affirmation's text, wrapped into the row. The row is as high as
// the DPI class says; each row's drawing is kept as an opaque bitmap.
class AffItemRenderer final : public CatalogueRowRenderer
{
    Q_OBJECT

public:
    explicit AffItemRenderer(QObject *parent = nullptr);

    // The row's height for a DPI class: 120 at 320, 100 at 240, 50 at 160 and any other.
    static int rowHeight(int dpiClass);
    int rowHeight() const override { return m_rowHeight; }

protected:
    int minimumCellWidth() const override { return m_rowHeight * 2; }
    // The shared gap, but never more than a twelfth of the row's height.
    int cardGap() const override;
    QString drawingKey(const QModelIndex &index) const override;
    void drawContent(QPainter &painter, const QRect &row, const QRectF &card, const QModelIndex &index,
        qreal pixelRatio) const override;

private:
    int m_rowHeight = 0;
};
