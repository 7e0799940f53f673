#pragma once

#include "Star.h"

// The small star of the gallery's rows, 20 x 19 at DPI class 160 (larger in proportion at the higher
// classes), with smaller pictures of the same three kinds.
class Star_small final : public Star
{
    Q_OBJECT

public:
    explicit Star_small(QWidget *parent = nullptr);

    static constexpr QSize starSize { 20, 19 };
};
