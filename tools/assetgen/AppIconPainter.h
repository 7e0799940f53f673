#pragma once

#include <QImage>

// Draws the app icon: a rounded square with a warm gradient and a target with a star in its centre.
class AppIconPainter
{
public:
    static constexpr int Size = 114;

    static QImage paint(int size = Size);
};
