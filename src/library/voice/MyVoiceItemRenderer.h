#pragma once

#include <QVariantMap>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A row of the voice records: the record's name in its label, then the delete image, on an opaque
// white card. The owning screen gives every row its removeItemFunction, which a tap on the delete
// image calls with the row. The row and its delete image are 120 pixels high at DPI class 320, 100
// at 240, 50 at 160 and any other, set again whenever the row receives an item.
class MyVoiceItemRenderer final : public QWidget
{
    Q_OBJECT

public:
    using RemoveItemFunction = std::function<void(MyVoiceItemRenderer *row)>;

    explicit MyVoiceItemRenderer(QWidget *parent = nullptr);

    static int rowHeight(int dpiClass);

    // The record the row shows: its "id", "name" and "url".
    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap &item);

    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *deleteButton() const { return m_deleteButton; }

    RemoveItemFunction removeItemFunction;

    // A row whose deletion is being asked about is framed, so the user sees which one it is.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitName();

    QVariantMap m_data;
    bool m_marked = false;
    QLabel *m_icon = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
