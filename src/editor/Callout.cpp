/*
 * Sets up ColorPickerCallout to open before its field both ways.
 */
#include "Callout.h"

Callout::Callout(QWidget *parent) : ColorPickerCallout(parent)
{
    setPosition(Horizontal::Before, Vertical::Before);
}
