/*
 * Opens editor screens in a running app and turns points on the design area into mouse events on
 * its viewport. Tap and drag are built from the single presses, moves and releases, and each event
 * looks up the top screen anew, so an editor must be on top before a gesture is sent.
 */
#include "EditorFixture.h"

#include "shell/BoardElement.h"

#include <QGraphicsView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

EditorFixture::EditorFixture(const Settings &settings)
{
    if (!start(settings))
        qFatal("the app did not start");
}

TransformView *EditorFixture::openEditor(const QVariant &request)
{
    return qobject_cast<TransformView *>(open(u"TransformView"_s, request));
}

TransformView *EditorFixture::editor() const
{
    return qobject_cast<TransformView *>(top());
}

QWidget *EditorFixture::area() const
{
    return editor()->designArea()->viewport();
}

void EditorFixture::press(const QPointF &areaPoint)
{
    QTest::mousePress(area(), Qt::LeftButton, Qt::NoModifier, areaPoint.toPoint());
}

void EditorFixture::moveTo(const QPointF &areaPoint)
{
    QTest::mouseMove(area(), areaPoint.toPoint());
}

void EditorFixture::release(const QPointF &areaPoint)
{
    QTest::mouseRelease(area(), Qt::LeftButton, Qt::NoModifier, areaPoint.toPoint());
}

void EditorFixture::tap(const QPointF &areaPoint)
{
    press(areaPoint);
    release(areaPoint);
}

void EditorFixture::doubleTap(const QPointF &areaPoint)
{
    QTest::mouseDClick(area(), Qt::LeftButton, Qt::NoModifier, areaPoint.toPoint());
}

void EditorFixture::drag(const QPointF &from, const QPointF &to, int steps)
{
    press(from);
    // Counting from 1 to steps puts the last move on the release point: from x 0 to 80 in 8 steps,
    // the moves land at 10, 20 and so on up to 80.
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * (double(i) / steps));
    release(to);
}

QVariantMap EditorFixture::symbolRequest(const QString &file)
{
    return { { u"symbol"_s, file }, { u"category"_s, u"Home"_s } };
}

QVariantMap EditorFixture::textRequest(const QString &text, double size)
{
    return { { u"typeSymbol"_s, u"new"_s }, { u"text"_s, text }, { u"sizeValue"_s, size },
        { u"fontValue"_s, u"Verdana"_s }, { u"fontWeight"_s, u"normal"_s }, { u"fontStyle"_s, u"normal"_s },
        { u"colorStringValue"_s, u"0x000000"_s } };
}

QPointF centreOf(const BoardElement *element)
{
    // Mapping the local centre, rather than adding half the size to the position, gives the right
    // point for a turned element too.
    return element->mapToScene(element->boundingRect().center());
}
