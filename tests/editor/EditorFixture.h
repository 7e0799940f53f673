#pragma once

#include "editor/TransformView.h"
#include "support/AppFixture.h"

#include <QVariantMap>

class BoardElement;

// A started app showing an editor screen, with presses, moves and releases on its design area
// delivered as a finger or a mouse would deliver them.
class EditorFixture final : public AppFixture
{
public:
    explicit EditorFixture(const Settings &settings = TestSupport::testSettings());

    // Pushes a new editor screen with request (none when invalid) and returns it.
    TransformView *openEditor(const QVariant &request = QVariant());
    TransformView *editor() const;

    void press(const QPointF &areaPoint);
    void moveTo(const QPointF &areaPoint);
    void release(const QPointF &areaPoint);
    // Press and release at one point.
    void tap(const QPointF &areaPoint);
    void doubleTap(const QPointF &areaPoint);
    // Press, move in steps, release.
    void drag(const QPointF &from, const QPointF &to, int steps = 8);

    static QVariantMap symbolRequest(const QString &file = QStringLiteral("en/symbols/1/1f3e0.png"));
    static QVariantMap textRequest(const QString &text, double size = 28);

private:
    QWidget *area() const;
};

// The middle of element's box on the board.
QPointF centreOf(const BoardElement *element);
