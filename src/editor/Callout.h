#pragma once

#include "ColorPickerCallout.h"

// The palette pop-up of ColorPicker. It lies before its field in both directions, to the left of it
// and above it, moved only as far as needed to stay on the screen.
class Callout final : public ColorPickerCallout
{
    Q_OBJECT

public:
    explicit Callout(QWidget *parent = nullptr);
};
