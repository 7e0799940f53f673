#pragma once

#include <QSize>
#include <QString>

// Turns the SVG icon sources into PNGs at the size each SVG declares.
class IconRenderer
{
public:
    static constexpr int FallbackSize = 128;

    // The pixel size from the root element's width and height; FallbackSize square when they are missing.
    static QSize declaredSize(const QString &svgPath, QString *error);

    static bool render(const QString &svgPath, const QString &pngPath, QString *error);

private:
    static qreal lengthInPixels(QStringView text);
};
