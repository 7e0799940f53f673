#pragma once

#include "GlobalOpenListItems.h"
#include "widgets/DeletableRow.h"

// A row of the own templates: a row of the template list with a delete cross at its end, 40 pixels
// square at DPI class 160 (and any other), 80 at 240, 100 at 320. A tap on the cross calls the
// row's removeItemFunction, which the list gives every row.
class OpenListItems final : public GlobalOpenListItems, public DeletableRow
{
    Q_OBJECT

public:
    explicit OpenListItems(QWidget *parent = nullptr);

    static int crossSide(int dpiClass);

protected:
    void paintEvent(QPaintEvent *event) override;
};
