#pragma once

#include "platform/transform/TransformTool.h"

// The editor's transform-handle control: the platform control with a delete button, which sends
// deleteTarget() once per tap. The control removes nothing itself.
class CustomUITransformTool final : public TransformTool
{
    Q_OBJECT

public:
    explicit CustomUITransformTool(QGraphicsItem *parent = nullptr);

    void partAdded(const QString &name, HandleControl *part) override;
    void partRemoved(const QString &name, HandleControl *part) override;

signals:
    void deleteTarget();
};
