#include "platform/navigation/FirstPaint.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// A widget that fills itself with one colour and counts its paints.
class Swatch final : public QWidget
{
public:
    explicit Swatch(const QColor &colour, QWidget *parent = nullptr) : QWidget(parent), m_colour(colour) { }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};

// What the window of widget shows on the screen at the widget's centre.
QColor shownAt(QWidget *widget)
{
    const QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
    const QImage shown = widget->screen()->grabWindow(widget->window()->winId()).toImage();
    return shown.pixelColor(centre);
}

} // namespace

class TestFirstPaint final : public QObject
{
    Q_OBJECT

private slots:
    // The handler runs once, when what the widget drew is in its window, not before.
    void runsOnceThePaintHasReachedTheWindow_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("the window itself") << false;
        QTest::newRow("a widget inside it") << true;
    }
    void runsOnceThePaintHasReachedTheWindow()
    {
        QFETCH(bool, child);
        Swatch window(Qt::blue);
        window.resize(200, 120);
        Swatch *watched = &window;
        if (child) {
            watched = new Swatch(Qt::red, &window);
            watched->setGeometry(40, 30, 60, 40);
        }
        int calls = 0;
        int paintsAtCall = -1;
        QColor shown;
        FirstPaint::watch(watched, [&] {
            ++calls;
            paintsAtCall = watched->paints;
            shown = shownAt(watched);
        });
        // Asked to draw before the window is up, the widget draws nothing that shows.
        watched->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);

        window.show();
        QTRY_COMPARE(calls, 1);
        QVERIFY(window.windowHandle()->isExposed());
        QVERIFY(paintsAtCall >= 1);
        QCOMPARE(shown, child ? QColor(Qt::red) : QColor(Qt::blue));

        // Later paints call nothing more.
        watched->update();
        QTRY_VERIFY(watched->paints > paintsAtCall);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }

    // A widget that goes before it was ever drawn takes its watch with it.
    void nothingRunsForAWidgetThatGoesUnpainted()
    {
        auto window = std::make_unique<Swatch>(Qt::green);
        int calls = 0;
        FirstPaint::watch(window.get(), [&calls] { ++calls; });
        window.reset();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
