/*
 * Registers the shipped fonts once and checks that the family names stored in boards reach the
 * right faces in every mix of weight and style. The lookup is tried both through
 * FontLibrary::font() and through plain QFont, so registration must come before any test.
 */
#include "platform/text/FontLibrary.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The three families of boards resolve to the faces that ship with the app.
class TestFontLibrary final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FontLibrary::registerAppFonts(TestSupport::builtAssets()); }

    void everyFaceResolves_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("style");
        // Three families, two weights and two styles make twelve rows.
        for (const auto &[family, face] :
            { std::pair { u"Verdana"_s, u"DejaVu Sans"_s }, std::pair { u"Times"_s, u"Liberation Serif"_s },
                std::pair { u"Courier"_s, u"Liberation Mono"_s } }) {
            for (const QString &weight : { u"normal"_s, u"bold"_s }) {
                for (const QString &style : { u"normal"_s, u"italic"_s }) {
                    QTest::newRow(qPrintable(family + u' ' + weight + u' ' + style))
                        << family << face << weight << style;
                }
            }
        }
    }
    void everyFaceResolves()
    {
        QFETCH(QString, family);
        QFETCH(QString, face);
        QFETCH(QString, weight);
        QFETCH(QString, style);
        const QFont font = FontLibrary::font(family, weight, style, 27.6);
        // QFontInfo tells which face was really matched; the QFont itself would just repeat what
        // was requested.
        const QFontInfo info(font);
        QCOMPARE(info.family(), face);
        QCOMPARE(info.bold(), weight == u"bold");
        QCOMPARE(info.italic(), style == u"italic");
        // The size of 27.6 is rounded to whole pixels, not cut to 27.
        QCOMPARE(info.pixelSize(), 28);
        // The name a board stores resolves through Qt's own lookup as well.
        QCOMPARE(QFontInfo(QFont(family)).family(), face);
    }

    void otherNamesPassUnchanged()
    {
        // A family outside the three keeps its name, and a folder without fonts registers none.
        QCOMPARE(FontLibrary::qtFamily(u"Arial"_s), u"Arial"_s);
        QCOMPARE(FontLibrary::registerAppFonts(u"/nonexistent"_s), 0);
    }
};

// Font matching needs a QGuiApplication, which the guiless main does not create.
QTEST_MAIN(TestFontLibrary)
#include "tst_fontlibrary.moc"
