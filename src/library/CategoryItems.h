#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

// A row of the category list: the category's icon, 64 x 64 pixels at every DPI class, and its name.
// Icons load through the catalogue's shared picture cache; each row's drawing is kept as a bitmap.
class CategoryItems final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The row's label is its display text; this holds the icon's path.
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int IconSide = 64;

    explicit CategoryItems(QObject *parent = nullptr);

    int rowHeight() const;
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);
    // Where the icon stands in a row drawn at rect.
    QRect iconRect(const QRect &rect) const;

    QPixmap drawing(const QModelIndex &index, qreal pixelRatio = 1) const;
    qsizetype drawingCount() const { return m_drawings.count(); }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_cellWidth = 0;
    QImage m_chevron;
    mutable qreal m_pixelRatio = 1;
    mutable QCache<QString, QPixmap> m_drawings;
};
