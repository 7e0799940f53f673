#include "EditorFixture.h"

#include "platform/PopUpSkin.h"
#include "platform/View.h"
#include "platform/ViewNavigator.h"

#include <QGraphicsView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

EditorFixture::EditorFixture(const Settings &settings)
    : m_storage(std::make_unique<TestSupport::TemporaryStorage>())
{
    PopUpSkin::setFadeDuration(0);
    m_app = std::make_unique<Main>(settings);
    auto device = std::make_unique<RecordingDeviceServices>();
    m_device = device.get();
    m_app->setDeviceServices(std::move(device));
    if (!TestSupport::startAndWait(*m_app))
        qFatal("the app did not start");
}

EditorFixture::~EditorFixture()
{
    m_app.reset();
}

TransformView *EditorFixture::openEditor(const QVariant &request)
{
    m_app->navigator()->pushView(u"TransformView"_s, request);
    return editor();
}

TransformView *EditorFixture::editor() const
{
    return qobject_cast<TransformView *>(m_app->navigator()->activeView());
}

QString EditorFixture::topName() const
{
    return m_app->navigator()->activeView()->viewName();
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

void EditorFixture::doubleTap(const QPointF &areaPoint)
{
    QTest::mouseDClick(area(), Qt::LeftButton, Qt::NoModifier, areaPoint.toPoint());
}

void EditorFixture::drag(const QPointF &from, const QPointF &to, int steps)
{
    press(from);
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
