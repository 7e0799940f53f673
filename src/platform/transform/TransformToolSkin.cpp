/*
 * Creates a transform tool's handles, registers them with the tool under fixed names and later
 * removes them. attach calls the virtual makeParts first, so a subclass chooses its parts by
 * filling the member pointers, and a pointer left null is skipped both here and in detach. Call
 * detach before attaching again, because makeParts overwrites the pointers.
 */
#include "TransformToolSkin.h"

#include "HandleControl.h"
#include "TransformTool.h"

void TransformToolSkin::makeParts(TransformTool *tool)
{
    m_move = new HandleControl(HandleControl::Role::Move, tool);
    m_rotate = new HandleControl(HandleControl::Role::Rotate, tool);
    m_topLeft = new HandleControl(HandleControl::Role::ResizeTopLeft, tool);
    m_bottomRight = new HandleControl(HandleControl::Role::ResizeBottomRight, tool);
}

void TransformToolSkin::attach(TransformTool *tool)
{
    makeParts(tool);
    const std::pair<const char16_t *, HandleControl *> parts[] = {
        { u"moveControl", m_move },
        { u"rotateControl", m_rotate },
        { u"topLeftControl", m_topLeft },
        { u"bottomRightControl", m_bottomRight },
        { u"deleteButton", m_delete },
    };
    for (const auto &[name, part] : parts) {
        if (!part)
            continue;
        part->setObjectName(QString::fromUtf16(name));
        if (part != m_move) {
            part->setSide(size());
            // The handles lie above the move control, so they get the touch first.
            part->setZValue(1);
        }
        tool->partAdded(part->objectName(), part);
    }
}

void TransformToolSkin::detach(TransformTool *tool)
{
    for (HandleControl **part : { &m_move, &m_rotate, &m_topLeft, &m_bottomRight, &m_delete }) {
        if (!*part)
            continue;
        // The tool is told while the part still exists, since both its name and its pointer are
        // handed over. Nulling the pointer afterwards makes a second detach do nothing.
        tool->partRemoved((*part)->objectName(), *part);
        delete *part;
        *part = nullptr;
    }
}
