#pragma once

#include "platform/transform/HandleSkin.h"

// The look of the rotate handle: the picture icons/rot.png, centred, one handle side across.
class RotateControlSkin final : public HandleSkin
{
public:
    RotateControlSkin();
};
