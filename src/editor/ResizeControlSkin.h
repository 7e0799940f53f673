#pragma once

#include "platform/transform/HandleSkin.h"

// The look of the free corner resize handle: the picture icons/tr1.png, centred, one handle side across.
class ResizeControlSkin final : public HandleSkin
{
public:
    ResizeControlSkin();
};
