#pragma once

#include "widgets/DeletableRow.h"

#include <QWidget>

class BitmapImage;
class PictureCache;

// A row of the own symbols: the picture of the row's source in imageMap and the delete cross, on an
// opaque white card. The owning screen gives every row its removeItemFunction, which a tap on the
// cross calls with the row. Heights follow the DPI class (pictureHeight, crossHeight); every row
// loads its picture through one cache shared by all rows.
class MySymbolsItemRenderer final : public QWidget, public DeletableRow
{
    Q_OBJECT

public:
    explicit MySymbolsItemRenderer(const QString &source, QWidget *parent = nullptr);

    // 300 pixels at DPI class 320, 200 at 240, 120 at 160 and any other.
    static int pictureHeight(int dpiClass);
    // 100 pixels at DPI class 320, 70 at 240, 30 at 160 and any other.
    static int crossHeight(int dpiClass);
    // The pictures of every row, decoded once.
    static PictureCache &imageCache();

    QString source() const { return m_source; }
    BitmapImage *imageMap() const { return m_imageMap; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QString m_source;
    BitmapImage *m_imageMap = nullptr;
};
