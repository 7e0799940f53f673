#pragma once

#include <QtGlobal>

// Whole numbers stored from real values (positions, sizes, turns, depths, font sizes): the value cut
// toward zero to a 32-bit signed integer, -3.7 giving -3. What lies beyond the integer's range keeps
// its end of the range, and what is not a number gives 0.
class StoredNumber final
{
public:
    StoredNumber() = delete;
    static qint32 whole(double value);
};
