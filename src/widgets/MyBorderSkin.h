#pragma once

#include "platform/popups/SkinnableContainer.h"

// The skin of the main menu's container: a rounded, softly lit panel behind the menu's controls.
class MyBorderSkin final : public ContainerSkin
{
    Q_OBJECT

public:
    explicit MyBorderSkin(QWidget *host);

protected:
    void paintEvent(QPaintEvent *event) override;
};
