#pragma once

#include <QImage>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QHBoxLayout;

// A row of the template list: the template's preview, its name, its description and the line of
// its wish date. Rows take the list's whole width; the preview is 100 pixels high at DPI class 160
// (and any other), 200 at 240 and 300 at 320. A row shows the item it was last given.
class GlobalOpenListItems : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalOpenListItems(QWidget *parent = nullptr);

    static int pictureHeight(int dpiClass);

    // Fills the row from a list item; an empty item keeps what the row shows.
    void setData(const QVariantMap &item);
    QVariantMap data() const { return m_item; }

    QLabel *previewLabel() const { return m_preview; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *descLabel() const { return m_desc; }
    QLabel *dateLabel() const { return m_date; }
    // The preview as loaded; null while none could be read.
    QImage preview() const { return m_picture; }

protected:
    QHBoxLayout *rowLayout() const { return m_row; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPreview();

    QVariantMap m_item;
    QImage m_picture;
    QHBoxLayout *m_row = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_desc = nullptr;
    QLabel *m_date = nullptr;
};
