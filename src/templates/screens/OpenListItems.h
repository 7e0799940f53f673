#pragma once

#include "GlobalOpenListItems.h"

#include <functional>

class QPushButton;

// A row of the own templates: a row of the template list with a delete cross at its end, 40 pixels
// square at DPI class 160 (and any other), 80 at 240, 100 at 320. A tap on the cross calls the
// row's removeItemFunction, which the list gives every row.
class OpenListItems final : public GlobalOpenListItems
{
    Q_OBJECT

public:
    using RemoveItemFunction = std::function<void(OpenListItems *row)>;

    explicit OpenListItems(QWidget *parent = nullptr);

    static int crossSide(int dpiClass);

    QPushButton *deleteButton() const { return m_delete; }
    RemoveItemFunction removeItemFunction;

    // A row whose deletion is being asked about is framed.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_delete = nullptr;
    bool m_marked = false;
};
