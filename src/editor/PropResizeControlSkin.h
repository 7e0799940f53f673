#pragma once

#include "platform/transform/HandleSkin.h"

// The look of the corner resize handle that keeps the shape: the picture icons/tr2.png, centred, one handle
// side across.
class PropResizeControlSkin final : public HandleSkin
{
public:
    PropResizeControlSkin();
};
