#pragma once

#include "platform/popups/PopUpSkin.h"

// The skin of the message and question pop-ups: inside its "chrome", first the rectangle
// "background" over the whole pop-up, filled with the host's background colour at its background
// alpha (hidden when the host has no background colour), then the host's content.
class MyAlert final : public PopUpSkin
{
    Q_OBJECT

public:
    explicit MyAlert(PopUpContainer *host);

    // The fill the background draws, or none when it is hidden.
    std::optional<QColor> bgFill() const;

protected:
    void drawBackground(QPainter &painter) override;
};
