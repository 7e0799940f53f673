#pragma once

#include <QWidget>

#include <functional>

class BitmapImage;
class PictureCache;
class QPushButton;

// A row of the own symbols: the picture of the row's source in imageMap and the delete cross, on an
// opaque white card. The owning screen gives every row its removeItemFunction, which a tap on the
// cross calls with the row. Heights follow the DPI class (pictureHeight, crossHeight); every row
// loads its picture through one cache shared by all rows.
class MySymbolsItemRenderer final : public QWidget
{
    Q_OBJECT

public:
    using RemoveItemFunction = std::function<void(MySymbolsItemRenderer *row)>;

    explicit MySymbolsItemRenderer(const QString &source, QWidget *parent = nullptr);

    // 300 pixels at DPI class 320, 200 at 240, 120 at 160 and any other.
    static int pictureHeight(int dpiClass);
    // 100 pixels at DPI class 320, 70 at 240, 30 at 160 and any other.
    static int crossHeight(int dpiClass);
    // The pictures of every row, decoded once.
    static PictureCache &imageCache();

    QString source() const { return m_source; }
    BitmapImage *imageMap() const { return m_imageMap; }
    QPushButton *deleteButton() const { return m_deleteButton; }

    RemoveItemFunction removeItemFunction;

    // A row whose deletion is being asked about is framed, so the user sees which one it is.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QString m_source;
    bool m_marked = false;
    BitmapImage *m_imageMap = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
