#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class ScaledPictureCache;

// A row of the background list: the row's picture (its "source", a path of the install folder),
// drawn into a cell of the list. The picture is half as wide as the device screen is high, worked out
// once when the renderer is made. All rows take their pictures, scaled to the box they fill, from one
// cache that makes them ahead on worker threads, and each row's drawing is kept as a bitmap so that
// scrolling only copies bitmaps.
class BackgroundItemRenderer final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int SourceRole = Qt::UserRole + 1;
    // True for the row of the background in use.
    static constexpr int CurrentRole = Qt::UserRole + 2;

    explicit BackgroundItemRenderer(QObject *parent = nullptr);

    // The cache of scaled pictures shared by every row.
    static ScaledPictureCache &imageCache();
    // Has the picture of a row made ahead; imageCache() tells when it is made.
    void preparePicture(const QString &source) const;
    bool isPictureMade(const QString &source) const;

    int pictureWidth() const { return m_pictureWidth; }
    // The box the picture fills: the picture width at the 4:3 shape of the shipped backgrounds.
    QSize pictureSize() const;
    // The width of one cell of the list; the picture is centred in it.
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);
    // Columns and cell width that share a viewport width evenly between pictures.
    int columnsFor(int viewportWidth) const;

    // The row's drawing, made on first use and kept; a null bitmap when the picture cannot be read.
    QPixmap drawing(const QString &source) const;
    bool hasDrawing(const QString &source) const { return m_drawings.contains(source); }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_pictureWidth = 0;
    int m_cellWidth = 0;
    int m_padding = 0;
    mutable QHash<QString, QPixmap> m_drawings;
};
