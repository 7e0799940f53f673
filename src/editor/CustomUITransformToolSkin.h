#pragma once

#include "platform/transform/TransformToolSkin.h"

// The app's look of the transform-handle control: a free resize handle at the bottom-right corner,
// one that keeps the shape at the top-left corner, the rotate handle at the top-right corner and the
// delete button at the bottom-left corner, each a picture one handle side across, the side following
// the DPI class (40 at 160, 60 at 240, 80 at 320).
class CustomUITransformToolSkin final : public TransformToolSkin
{
public:
    double size() const override;
    // The handle side for a DPI class: a quarter of it, rounded.
    static unsigned sideFor(int dpiClass);

protected:
    void makeParts(TransformTool *tool) override;
};
