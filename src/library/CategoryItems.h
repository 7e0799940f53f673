#pragma once

#include "CatalogueRowRenderer.h"

#include <QImage>

// A row of the category list: the category's icon, 64 x 64 pixels at every DPI class, and its name.
// Icons load through the catalogue's shared picture cache; each row's drawing is kept as a bitmap.
class CategoryItems final : public CatalogueRowRenderer
{
    Q_OBJECT

public:
    // The row's label is its display text; this holds the icon's path.
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int IconSide = 64;

    explicit CategoryItems(QObject *parent = nullptr);

    int rowHeight() const override;
    // Where the icon stands in a row drawn at rect.
    QRect iconRect(const QRect &rect) const;

protected:
    int minimumCellWidth() const override { return IconSide * 3; }
    QString picturePath(const QModelIndex &index) const override;
    QSize picturePlace() const override { return { IconSide, IconSide }; }
    QString drawingKey(const QModelIndex &index) const override;
    void drawContent(QPainter &painter, const QRect &row, const QRectF &card, const QModelIndex &index,
        qreal pixelRatio) const override;

private:
    QImage m_chevron;
};
