#pragma once

class HandleControl;
class TransformTool;

// The look of the transform-handle control: which handles it has and how they are drawn. The parts
// are "moveControl" (over the whole box), "rotateControl", "topLeftControl", "bottomRightControl"
// and, for skins that have one, "deleteButton".
class TransformToolSkin
{
public:
    virtual ~TransformToolSkin() = default;

    // Makes the parts as children of tool; the tool is told of each through partAdded.
    virtual void attach(TransformTool *tool);
    // Takes the parts away again, telling the tool of each through partRemoved.
    virtual void detach(TransformTool *tool);

    HandleControl *moveControl() const { return m_move; }
    HandleControl *rotateControl() const { return m_rotate; }
    HandleControl *topLeftControl() const { return m_topLeft; }
    HandleControl *bottomRightControl() const { return m_bottomRight; }
    HandleControl *deleteButton() const { return m_delete; }

    // The side of a handle in pixels.
    virtual double size() const { return 40; }
    // The size the control starts at before it fits the selected item.
    virtual double initialSide() const { return 200; }

protected:
    // Which parts the skin has and how each is drawn.
    virtual void makeParts(TransformTool *tool);
    HandleControl *m_move = nullptr;
    HandleControl *m_rotate = nullptr;
    HandleControl *m_topLeft = nullptr;
    HandleControl *m_bottomRight = nullptr;
    HandleControl *m_delete = nullptr;
};
