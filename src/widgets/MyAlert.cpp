/*
 * Fills a pop-up's whole rectangle with its host's background colour, or paints nothing when the
 * host has none.
 */
#include "MyAlert.h"

#include "platform/popups/PopUpContainer.h"

#include <QPainter>

MyAlert::MyAlert(PopUpContainer *host) : PopUpSkin(host)
{ }

std::optional<QColor> MyAlert::bgFill() const
{
    const auto colour = host()->backgroundColor();
    if (!colour)
        return std::nullopt;
    QColor fill = *colour;
    // The host's alpha replaces any alpha the colour itself carries.
    fill.setAlphaF(float(host()->backgroundAlpha()));
    return fill;
}

void MyAlert::drawBackground(QPainter &painter)
{
    if (const auto fill = bgFill())
        painter.fillRect(rect(), *fill);
}
