/*
 * Holds the arithmetic for placing new elements on the board, without any state; colours and whole
 * numbers are passed on to ColorText and StoredNumber.
 */
#include "BoardRules.h"

#include "platform/storage/StoredNumber.h"
#include "platform/text/ColorText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace BoardRules {

double textWidth(qsizetype length, double size, int dpiClass)
{
    // Ten characters of size 24 give 240, or 120 at class 160; three give 72, which is raised to
    // 100 in either case.
    if (dpiClass == 160)
        return std::clamp(double(length) * size * 0.5, 100.0, 200.0);
    return std::clamp(double(length) * size, 100.0, 500.0);
}

QPointF pictureOrigin(const QSizeF &area)
{
    // An area of 800 x 600 gives (336, 236).
    return { area.width() / 2 - 64, area.height() / 2 - 64 };
}

QPointF dailyPictureOrigin(const QSizeF &area, double width, double height)
{
    return { area.width() / 2 - width * 0.5, area.height() / 2 - height * 0.5 };
}

QPointF textOrigin(const QSizeF &area, double width, double height)
{
    return { area.width() / 2 - width / 2, area.height() / 2 - height / 2 };
}

quint32 colorOf(const QVariant &value)
{
    return ColorText::read(value);
}

qint32 wholeNumber(double value)
{
    return StoredNumber::whole(value);
}

} // namespace BoardRules
