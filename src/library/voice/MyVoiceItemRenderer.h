#pragma once

#include "widgets/DeletableRow.h"

#include <QVariantMap>
#include <QWidget>

class QLabel;

// A row of the voice records: the record's name in its label, then the delete image, on an opaque
// white card. The owning screen gives every row its removeItemFunction, which a tap on the delete
// image calls with the row. The row and its delete image are 120 pixels high at DPI class 320, 100
// at 240, 50 at 160 and any other, set again whenever the row receives an item.
class MyVoiceItemRenderer final : public QWidget, public DeletableRow
{
    Q_OBJECT

public:
    explicit MyVoiceItemRenderer(QWidget *parent = nullptr);

    static int rowHeight(int dpiClass);

    // The record the row shows: its "id", "name" and "url".
    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap &item);

    QLabel *textLabel() const { return m_textLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitName();

    QVariantMap m_data;
    QLabel *m_icon = nullptr;
    QLabel *m_textLabel = nullptr;
};
