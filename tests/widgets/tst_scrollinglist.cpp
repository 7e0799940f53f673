#include "widgets/ScrollingList.h"

#include <QGesture>
#include <QGestureRecognizer>
#include <QListWidget>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Registers a recogniser of a gesture type of its own, to learn how many types have been
// registered so far. It stays registered; the application frees it at the end.
class ProbeRecognizer final : public QGestureRecognizer
{
public:
    QGesture *create(QObject *) override { return new QGesture; }
    Result recognize(QGesture *, QObject *, QEvent *) override { return Ignore; }
};

int nextGestureType()
{
    return int(QGestureRecognizer::registerRecognizer(new ProbeRecognizer));
}

std::unique_ptr<QListWidget> newList()
{
    auto list = std::make_unique<QListWidget>();
    for (int row = 0; row < 200; ++row)
        list->addItem(u"Row %1"_s.arg(row));
    ScrollingList::setUp(list.get(), u"QListWidget { background: black; }"_s, u"black"_s);
    list->resize(240, 320);
    return list;
}

} // namespace

// The app's lists scroll by finger, and a list that goes leaves nothing of its scrolling behind.
class TestScrollingList final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanupTestCase() { delete m_touch; }

    void aFingerDragScrollsEveryList()
    {
        for (int i = 0; i < 3; ++i) {
            const std::unique_ptr<QListWidget> list = newList();
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list.get()));
            QWidget *viewport = list->viewport();
            const int x = viewport->width() / 2;
            QTest::touchEvent(viewport, m_touch).press(0, QPoint(x, 280));
            for (int y = 270; y >= 40; y -= 10) {
                QTest::qWait(10);
                QTest::touchEvent(viewport, m_touch).move(0, QPoint(x, y));
            }
            QTest::touchEvent(viewport, m_touch).release(0, QPoint(x, 40));
            QTRY_VERIFY2(list->verticalScrollBar()->value() >= 150,
                qPrintable(QString::number(list->verticalScrollBar()->value())));
        }
    }

    // Every list used to register a gesture recogniser of its own, which Qt does not free when the
    // list goes.
    void listsShareOneGestureRecogniser()
    {
        newList();
        const int before = nextGestureType();
        for (int i = 0; i < 5; ++i)
            newList();
        QCOMPARE(nextGestureType() - before, 1);
    }

private:
    QPointingDevice *m_touch = nullptr;
};

QTEST_MAIN(TestScrollingList)
#include "tst_scrollinglist.moc"
