#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

// A row of the affirmation list: the affirmation's text, wrapped into the row. The row is as high as
// the DPI class says; each row's drawing is kept as an opaque bitmap.
class AffItemRenderer final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AffItemRenderer(QObject *parent = nullptr);

    // The row's height for a DPI class: 120 at 320, 100 at 240, 50 at 160 and any other.
    static int rowHeight(int dpiClass);
    int rowHeight() const { return m_rowHeight; }
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);

    QPixmap drawing(const QModelIndex &index, qreal pixelRatio = 1) const;
    qsizetype drawingCount() const { return m_drawings.count(); }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_rowHeight = 0;
    int m_cellWidth = 0;
    mutable qreal m_pixelRatio = 1;
    mutable QCache<QString, QPixmap> m_drawings;
};
