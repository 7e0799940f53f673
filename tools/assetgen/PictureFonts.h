#pragma once

#include <QString>
#include <QStringList>

// The text faces the generated pictures use; main() registers them from the font files it is given.
class PictureFonts
{
public:
    static QString sans() { return QStringLiteral("DejaVu Sans"); }
    static QString serif() { return QStringLiteral("Liberation Serif"); }
    static QString mono() { return QStringLiteral("Liberation Mono"); }
    static QStringList all() { return { sans(), serif(), mono() }; }
};
