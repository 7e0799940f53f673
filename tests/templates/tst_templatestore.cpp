/*
 * Runs a template store against a real SQLite database and checks both its answers and what is
 * left in the tables. Each template is one header row in globalmaps plus a table of its own, named
 * by the header's uid, with one row per board element. A write goes from the editor's live objects
 * to rows; an opening goes from rows to descriptors in app.links, from which the next editor
 * builds its elements. The store answers through callbacks, so the tests wait for an answer before
 * they query the tables. Tests of Row's conversions call its static functions directly and need no
 * stored template.
 */
#include "TemplateTesting.h"
#include "editor/EditorFixture.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "editor/TransformView.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/ElementDescriptor.h"
#include "shell/Main.h"
#include "shell/TextStyleRecord.h"
#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateStore.h"
#include "templates/store/TemplateTable.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace TemplateTesting;
using Row = TemplateElementRow;

// Lets Face be a column type for QTest::addColumn and QFETCH. It has to stand at global scope and
// before the first use of the type in a test table.
Q_DECLARE_METATYPE(Row::Face)

namespace {

// Builds an element row as a select would return it, keyed by column. The glow effect, its colour
// 255, its knockout and its size 12 are set on purpose: a reader that drops effects then has
// something to drop. Weight, style and typeSymbol are left out, and tests that need them insert
// them.
QVariantMap textRow(double x, double y, double width, double height, int fontSize, const QString &face)
{
    return { { Row::typeKey, u"MyTextArea"_s }, { Row::sourceKey, u"I shine"_s }, { Row::xKey, x },
        { Row::yKey, y }, { Row::widthKey, width }, { Row::heightKey, height }, { Row::rotationKey, 0 },
        { Row::fontFamilyKey, face }, { Row::fontSizeKey, fontSize }, { Row::colorKey, u"0x0f766e"_s },
        { Row::depthKey, 3 }, { Row::nameKey, u"ta1"_s }, { Row::filterTypeKey, u"glow"_s },
        { Row::filterColorKey, 255 }, { Row::filterKnockoutKey, u"true"_s }, { Row::filterSizeKey, 12 } };
}

} // namespace

// The template store: every element kind and field through a write and an opening, the scaling and
// the faces of ready templates, writes that are all or nothing, and the names that reach statements.
class TestTemplateStore final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // QTest calls this before each test function and again before each data row, so no template,
    // trigger or open editor carries over. The store works on the fixture's connection, so the
    // fixture has to come first.
    void init()
    {
        m_fixture = std::make_unique<EditorFixture>();
        m_store = std::make_unique<TemplateStore>(*m_fixture->app().conn);
    }
    // The reverse of init(): the store goes while the connection it was built on still exists.
    void cleanup()
    {
        m_store.reset();
        m_fixture.reset();
    }

    // Writes one picture, one text and one sound, compares the raw columns, then opens the
    // template and compares the rebuilt elements. Positions, sizes and angles carry fractions so
    // that the cut to whole numbers shows, and the texts carry quotes so that a value pasted into
    // a statement would break it.
    void everyKindAndFieldGoesThroughAWriteAndAnOpening()
    {
        Main &app = m_fixture->app();
        TransformView *editor = m_fixture->openEditor();
        MyImage *picture = editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        // Negative and fractional on purpose: -3.7 must be stored as -3, which tells cutting
        // towards zero from rounding or flooring, as both of those give -4.
        picture->setPos(-3.7, 120.6);
        picture->setSize(QSizeF(150.9, 99.99));
        picture->setRotation(44.9);
        picture->filtertype = u"shadow"_s;
        picture->filtercolor = 0x334155;
        picture->filtersize = 7.5;
        picture->filternok = true;
        // The text holds a quote, a closing bracket and an SQL comment mark, so it comes back
        // whole only if it travels as a bound value.
        MyTextAreaMXML *text
            = editor->addNewAff(EditorFixture::textRequest(u"It's \"my\" year; '); --"_s, 31));
        // The size 31.8 is expected back as 31, and the colour number as decimal text.
        text->setTextStyle({ u"Courier"_s, u"bold"_s, u"italic"_s, 31.8, 0xE11D48 });
        text->updateStyle();
        text->setRotation(-12.5);
        text->filtertype = u"glow"_s;
        text->filtersize = 10;
        MyAudio *voice
            = editor->insertSound({ { u"audio"_s, StorageUrl::fromRelativePath(u"records/myVoice1.mp3"_s) },
                { u"name"_s, u"Morning's \"call\""_s } });
        voice->setPos(40.2, -10.8);

        // done() hands the store a callback and wait() waits for its result. The queries below
        // would race with the write if they ran before the answer.
        Answer<bool> written;
        m_store->createTable({ u"Sam's \"big\" year"_s, u"It's \"all\" here"_s, u"1 May 2030"_s,
                                 StorageUrl::fromRelativePath(u"boards/x.jpg"_s) },
            app.objects, { u"en/bg/3.jpg"_s, u"0xfef3c7"_s }, this, written.done());
        QCOMPARE(written.wait(), true);

        // global = 0 selects the user's own templates, so a ready template in the same table does
        // not disturb the count.
        const QList<QVariantMap> headers = rows(u"SELECT * FROM globalmaps WHERE global = 0"_s);
        QCOMPARE(headers.size(), 1);
        const QVariantMap header = headers.first();
        QCOMPARE(header.value(u"name"_s).toString(), u"Sam's \"big\" year"_s);
        QCOMPARE(header.value(u"desc"_s).toString(), u"It's \"all\" here"_s);
        QCOMPARE(header.value(u"date"_s).toString(), u"1 May 2030"_s);
        QCOMPARE(header.value(u"image"_s).toString(), StorageUrl::fromRelativePath(u"boards/x.jpg"_s));
        QCOMPARE(header.value(u"bgimage"_s).toString(), u"en/bg/3.jpg"_s);
        QCOMPARE(header.value(u"bgcolor"_s).toString(), u"0xfef3c7"_s);
        // The store picks the table's name itself, so it is read back from the header. It is
        // checked before it goes into the select below, because a table name cannot be bound as a
        // parameter.
        const QString uid = header.value(u"uid"_s).toString();
        QVERIFY(TemplateTable::isValidName(uid));
        // Writing a new template does not make it the current one; open() does that further down.
        QCOMPARE(app.currTemplate, QString());

        // The ids grow with insertion, so this order is that of app.objects: picture, text, sound.
        const QList<QVariantMap> stored = rows(u"SELECT * FROM `%1` ORDER BY id"_s.arg(uid));
        QCOMPARE(stored.size(), 3);
        const QVariantMap &image = stored.at(0);
        QCOMPARE(image.value(u"type"_s).toString(), u"MyImage"_s);
        QCOMPARE(image.value(u"typeSymbol"_s).toString(), u"global"_s);
        QCOMPARE(image.value(u"source"_s).toString(), u"en/symbols/1/1f3e0.png"_s);
        QCOMPARE(image.value(u"xpos"_s).toInt(), -3);
        QCOMPARE(image.value(u"ypos"_s).toInt(), 120);
        QCOMPARE(image.value(u"width"_s).toInt(), 150);
        QCOMPARE(image.value(u"height"_s).toInt(), 99);
        // 44.9 is cut to 44, where rounding would give 45. The size was cut the same way, from
        // 150.9 by 99.99 to 150 by 99.
        QCOMPARE(image.value(u"rotation"_s).toInt(), 44);
        QCOMPARE(image.value(u"depth"_s).toInt(), 1);
        QCOMPARE(image.value(u"name"_s).toString(), picture->name());
        QCOMPARE(image.value(u"filtertype"_s).toString(), u"shadow"_s);
        QCOMPARE(image.value(u"filtercolor"_s).toInt(), 0x334155);
        QCOMPARE(image.value(u"filternok"_s).toString(), u"true"_s);
        // Unlike position, size and angle, the effect's strength keeps its fraction when a new
        // template is written.
        QCOMPARE(image.value(u"filtersize"_s).toDouble(), 7.5);
        // Columns that a kind has no use for must be NULL. Comparing with an empty text would not
        // tell the two apart, hence isNull().
        for (const QString &column :
            { u"fontFamily"_s, u"fontWeight"_s, u"fontStyle"_s, u"fontSize"_s, u"color"_s })
            QVERIFY2(image.value(column).isNull(), qPrintable(column));

        const QVariantMap &words = stored.at(1);
        QCOMPARE(words.value(u"type"_s).toString(), u"MyTextArea"_s);
        QVERIFY(words.value(u"typeSymbol"_s).isNull());
        QCOMPARE(words.value(u"source"_s).toString(), u"It's \"my\" year; '); --"_s);
        QCOMPARE(words.value(u"fontFamily"_s).toString(), u"Courier"_s);
        QCOMPARE(words.value(u"fontWeight"_s).toString(), u"bold"_s);
        QCOMPARE(words.value(u"fontStyle"_s).toString(), u"italic"_s);
        QCOMPARE(words.value(u"fontSize"_s).toInt(), 31);
        // The colour is stored as the decimal text of its number: 0xE11D48 becomes "14753096".
        QCOMPARE(words.value(u"color"_s).toString(), QString::number(0xE11D48));
        QCOMPARE(words.value(u"rotation"_s).toInt(), -12);
        QCOMPARE(words.value(u"name"_s).toString(), text->name());
        QCOMPARE(words.value(u"filtertype"_s).toString(), u"glow"_s);
        QCOMPARE(words.value(u"filternok"_s).toString(), u"false"_s);

        const QVariantMap &sound = stored.at(2);
        QCOMPARE(sound.value(u"type"_s).toString(), u"MyAudio"_s);
        // A sound has no symbol type, so its typeSymbol column carries the name the user gave it,
        // and source carries its path.
        QCOMPARE(sound.value(u"typeSymbol"_s).toString(), u"Morning's \"call\""_s);
        QCOMPARE(
            sound.value(u"source"_s).toString(), StorageUrl::fromRelativePath(u"records/myVoice1.mp3"_s));
        QCOMPARE(sound.value(u"xpos"_s).toInt(), 40);
        QCOMPARE(sound.value(u"ypos"_s).toInt(), -10);
        // A sound takes neither a font nor an effect, so the effect columns are NULL here too,
        // while a text without a knockout stores "false".
        for (const QString &column : { u"fontFamily"_s, u"fontSize"_s, u"color"_s, u"filtertype"_s,
                 u"filtercolor"_s, u"filternok"_s, u"filtersize"_s })
            QVERIFY2(sound.value(column).isNull(), qPrintable(column));

        // Opened again: the board is rebuilt from what was stored, texts under their names.
        const QString textName = text->name();
        Answer<bool> opened;
        // open() empties app.objects, so the element pointers from the first half must not be used
        // after it; the text's name was copied beforehand for that reason. It takes the header as
        // read from globalmaps and leaves the elements as descriptors in app.links, not yet as
        // objects.
        m_store->open(header, TemplateHeader::Kind::Own, {}, this, opened.done());
        QCOMPARE(opened.wait(), true);
        QCOMPARE(app.currTemplate, uid);
        QCOMPARE(app.options().row().bgImage, u"en/bg/3.jpg"_s);
        QCOMPARE(app.options().row().bgColor, u"0xfef3c7"_s);
        QVERIFY(app.objects.isEmpty());
        QCOMPARE(app.links.size(), 3);
        QCOMPARE(app.depthCount(), 3.0);
        QCOMPARE(app.links.at(1).value(ElementDescriptor::textKey).toString(), u"It's \"my\" year; '); --"_s);
        // The newTemplate entry goes with building the board from app.links. The objects appear at
        // this point, in the order of the stored rows.
        TransformView *reopened = m_fixture->openEditor(QVariantMap { { u"newTemplate"_s, u"new"_s } });
        QCOMPARE(app.objects.size(), 3);
        auto *picture2 = qobject_cast<MyImage *>(app.objects.at(0));
        auto *text2 = qobject_cast<MyTextAreaMXML *>(app.objects.at(1));
        auto *voice2 = qobject_cast<MyAudio *>(app.objects.at(2));
        QVERIFY(picture2 && text2 && voice2);
        // What was cut on writing stays cut: the picture set at (-3.7, 120.6) comes back at (-3,
        // 120).
        QCOMPARE(picture2->pos(), QPointF(-3, 120));
        QCOMPARE(picture2->size(), QSizeF(150, 99));
        QCOMPARE(picture2->rotation(), 44.0);
        QCOMPARE(picture2->typeSymbol, u"global"_s);
        QCOMPARE(picture2->source(), u"en/symbols/1/1f3e0.png"_s);
        QCOMPARE(picture2->filtertype, u"shadow"_s);
        // QCOMPARE wants the same type on both sides, hence the cast of the literal.
        QCOMPARE(picture2->filtercolor, quint32(0x334155));
        QCOMPARE(picture2->filtersize, 7.5);
        QVERIFY(picture2->filternok);
        QCOMPARE(text2->text(), u"It's \"my\" year; '); --"_s);
        // The name has to survive the round trip, since the style screen finds its element by it.
        QCOMPARE(text2->name(), textName);
        QCOMPARE(text2->fontValue, u"Courier"_s);
        QCOMPARE(text2->fontWeight, u"bold"_s);
        QCOMPARE(text2->fontStyle, u"italic"_s);
        QCOMPARE(text2->sizeValue, 31);
        QCOMPARE(text2->colorStringValue, QString::number(0xE11D48));
        QCOMPARE(text2->rotation(), -12.0);
        QCOMPARE(text2->filtertype, u"glow"_s);
        QVERIFY(!text2->filternok);
        QCOMPARE(voice2->pathToSound, StorageUrl::fromRelativePath(u"records/myVoice1.mp3"_s));
        QCOMPARE(voice2->nameSound(), u"Morning's \"call\""_s);
        QCOMPARE(reopened->bgImage, u"en/bg/3.jpg"_s);
        // The stored text "0xfef3c7" is read as a hexadecimal number by the time it reaches the
        // editor.
        QCOMPARE(reopened->backgroundcolorInt, quint32(0xFEF3C7));

        // Restyled by its name, the text comes back from the style screen to the same element.
        QVariantMap restyle = TextStyleRecord::forElement(textName, u"New words"_s,
            { u"Times"_s, u"normal"_s, u"normal"_s, 20, 0x0000FF }, { u"none"_s, 0, 0, false });
        // The record carries the name of a text already on the board, so that element is changed
        // in place: the count stays at three and the pointer text2 stays valid.
        m_fixture->openEditor(restyle);
        QCOMPARE(app.objects.size(), 3);
        QCOMPARE(text2->text(), u"New words"_s);
        QCOMPARE(text2->fontValue, u"Times"_s);
    }

    // Overwrites a template of one text with two pictures. The header's name, description and date
    // must survive, while its preview, background picture and background colour are replaced.
    void anOverwriteReplacesTheRowsAndKeepsTheHeadersTexts()
    {
        Main &app = m_fixture->app();
        insertTemplate(40, 0, u"Ab12Cd"_s, u"Mine"_s, { textRow(10, 10, 100, 30, 20, u"Verdana"_s) });
        app.currTemplate = u"Ab12Cd"_s;
        TransformView *editor = m_fixture->openEditor();
        MyImage *picture = editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        picture->filtertype = u"glow"_s;
        // Set with a fraction to show a difference from a new template: here 9.75 is stored as 9.
        picture->filtersize = 9.75;
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s)->setPos(7.9, 8.1);
        Answer<bool> written;
        // Despite its name, deleteTable() keeps the table: it deletes the old rows, inserts the
        // given objects and updates the header.
        m_store->deleteTable(u"Ab12Cd"_s, StorageUrl::fromRelativePath(u"boards/new.jpg"_s), app.objects,
            { QString(), u"16777215"_s }, this, written.done());
        QCOMPARE(written.wait(), true);
        const QVariantMap header = rows(u"SELECT * FROM globalmaps WHERE uid = 'Ab12Cd'"_s).value(0);
        QCOMPARE(header.value(u"name"_s).toString(), u"Mine"_s);
        QCOMPARE(header.value(u"desc"_s).toString(), u"About Mine"_s);
        QCOMPARE(header.value(u"date"_s).toString(), u"1 May 2030"_s);
        QCOMPARE(header.value(u"image"_s).toString(), StorageUrl::fromRelativePath(u"boards/new.jpg"_s));
        QCOMPARE(header.value(u"bgimage"_s).toString(), QString());
        QCOMPARE(header.value(u"bgcolor"_s).toString(), u"16777215"_s);
        const QList<QVariantMap> stored = rows(u"SELECT * FROM `Ab12Cd` ORDER BY id"_s);
        QCOMPARE(stored.size(), 2);
        // The new rows go on with the table's ids; the effect's strength is now whole.
        QCOMPARE(stored.at(0).value(u"id"_s).toInt(), 2);
        QCOMPARE(stored.at(0).value(u"filtersize"_s).toDouble(), 9.0);
        // 7.9 is cut to 7, as on a first write.
        QCOMPARE(stored.at(1).value(u"xpos"_s).toInt(), 7);
        QVERIFY(tables().contains(u"Ab12Cd"_s));
    }

    // No elements is a valid board, not a failure: the header and an empty table are written, and
    // opening it succeeds with no links.
    void aBoardWithoutElementsIsAnEmptyTableAndOpensEmpty()
    {
        Main &app = m_fixture->app();
        Answer<bool> written;
        m_store->createTable({ u"Empty"_s, QString(), u"d"_s, QString() }, {},
            { u"en/bg/2.jpg"_s, u"0x000000"_s }, this, written.done());
        QCOMPARE(written.wait(), true);
        const QVariantMap header = rows(u"SELECT * FROM globalmaps WHERE name = 'Empty'"_s).value(0);
        QVERIFY(rows(u"SELECT * FROM `%1`"_s.arg(header.value(u"uid"_s).toString())).isEmpty());
        QVERIFY(tables().contains(header.value(u"uid"_s).toString()));

        // Puts an element on the board first, so that the checks after open() show the old board
        // being cleared and not one that was empty from the start.
        m_fixture->openEditor(EditorFixture::symbolRequest());
        QCOMPARE(app.objects.size(), 1);
        Answer<bool> opened;
        m_store->open(header, TemplateHeader::Kind::Own, {}, this, opened.done());
        QCOMPARE(opened.wait(), true);
        QVERIFY(app.objects.isEmpty());
        QVERIFY(app.links.isEmpty());
        QCOMPARE(app.options().row().bgImage, u"en/bg/2.jpg"_s);
        TransformView *editor = m_fixture->openEditor(QVariantMap { { u"newTemplate"_s, u"new"_s } });
        QVERIFY(editor->elementsInArea().isEmpty());
        QCOMPARE(editor->bgImage, u"en/bg/2.jpg"_s);
    }

    // Ready templates are laid out for a stage of 1024 by 768. The horizontal factor scales x,
    // width, height and font size; the vertical factor scales y alone.
    void aReadyTemplateOpensScaledToTheStage_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("fontSize");
        QTest::newRow("twice the reference") << QSizeF(2048, 1536) << QRectF(200, 400, 600, 300) << 40.0;
        // The factors are 1 across and 600 / 768 = 0.78125 down. So y goes from 200 to 156.25,
        // while the height stays 150 and the font 20. This row would catch a height scaled by the
        // vertical factor.
        QTest::newRow("lower than the reference")
            << QSizeF(1024, 600) << QRectF(100, 156.25, 300, 150) << 20.0;
        QTest::newRow("the reference") << QSizeF(1024, 768) << QRectF(100, 200, 300, 150) << 20.0;
    }
    // Takes the same box through the three known kinds, then an unknown one. The rows are built in
    // memory, so what is tested is the conversion alone.
    void aReadyTemplateOpensScaledToTheStage()
    {
        QFETCH(QSizeF, stage);
        QFETCH(QRectF, box);
        QFETCH(double, fontSize);
        const Row::Scale scale { stage.width() / 1024, stage.height() / 768 };
        const QVariantMap text
            = Row::readyDescriptor(textRow(100, 200, 300, 150, 20, u"Verdana Bold"_s), scale, u"en"_s);
        QCOMPARE(text.value(u"x"_s).toDouble(), box.x());
        QCOMPARE(text.value(u"y"_s).toDouble(), box.y());
        QCOMPARE(text.value(u"width"_s).toDouble(), box.width());
        QCOMPARE(text.value(u"height"_s).toDouble(), box.height());
        QCOMPARE(text.value(u"sizeValue"_s).toDouble(), fontSize);
        // Its effect is not kept.
        QCOMPARE(text.value(u"filtertype"_s).toString(), u"none"_s);
        QCOMPARE(text.value(u"filtercolor"_s).toInt(), 0);
        QCOMPARE(text.value(u"filternok"_s).toString(), u"false"_s);
        QCOMPARE(text.value(u"filtersize"_s).toDouble(), 0.0);

        // Starts from a text row and changes type, typeSymbol and source, so the picture shares
        // the box and the expected scaling.
        QVariantMap picture = textRow(100, 200, 300, 150, 0, QString());
        picture.insert(Row::typeKey, u"MyImage"_s);
        picture.insert(Row::typeSymbolKey, u"global"_s);
        // A ready template's picture path is stored without its language folder, and the language
        // argument "en" is put in front. An own template stores the folder with the path, as
        // "en/symbols/1/1f3e0.png" in the first test.
        picture.insert(Row::sourceKey, u"symbols/3/1f31f.png"_s);
        const QVariantMap image = Row::readyDescriptor(picture, scale, u"en"_s);
        QCOMPARE(image.value(u"source"_s).toString(), u"en/symbols/3/1f31f.png"_s);
        QCOMPARE(image.value(u"height"_s).toDouble(), box.height());

        // A sound's path must come through as it is: the language folder belongs to pictures, and
        // in front of a storage URL it would break it.
        QVariantMap voice = picture;
        voice.insert(Row::typeKey, u"MyAudio"_s);
        voice.insert(Row::sourceKey, StorageUrl::fromRelativePath(u"records/myVoice2.mp3"_s));
        voice.insert(Row::typeSymbolKey, u"Hello"_s);
        const QVariantMap sound = Row::readyDescriptor(voice, scale, u"en"_s);
        QCOMPARE(sound.value(u"pathToSound"_s).toString(),
            StorageUrl::fromRelativePath(u"records/myVoice2.mp3"_s));
        QCOMPARE(sound.value(u"nameSound"_s).toString(), u"Hello"_s);

        // A type the reader does not know gives an empty descriptor from both readers, in place of
        // a half-filled one.
        QVariantMap unknown = picture;
        unknown.insert(Row::typeKey, u"MyVideo"_s);
        QVERIFY(Row::readyDescriptor(unknown, scale, u"en"_s).isEmpty());
        QVERIFY(Row::ownDescriptor(unknown).isEmpty());
    }

    // A damaged row's numbers read as the store could have written them: past the range of a stored
    // whole number, or not finite, they keep its end of the range (not a number: 0); what a stored
    // row may hold stays as it is.
    void aRowsNumbersReadWithinTheStoredRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("read");
        // Both ends of the 32-bit range are exact in a double, so the comparisons below need no
        // tolerance: 2147483647 and -2147483648.
        constexpr double most = std::numeric_limits<qint32>::max();
        constexpr double least = std::numeric_limits<qint32>::min();
        QTest::newRow("whole") << QVariant(-120) << -120.0;
        QTest::newRow("a fraction") << QVariant(7.5) << 7.5;
        QTest::newRow("the range's end") << QVariant(most) << most;
        // 2 to the power of 60 is finite but far past the range, so it reads as 2147483647. It
        // must be limited, not wrapped, as a plain narrowing could do.
        QTest::newRow("a large integer") << QVariant(qint64(1) << 60) << most;
        QTest::newRow("a large negative real") << QVariant(-1e300) << least;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << most;
        QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 0.0;
        // SQLite lets a column hold a value of another type than the declared one, so texts and
        // blobs can turn up where a number is expected. The blanks around the number are ignored.
        QTest::newRow("a text of a large number") << QVariant(u" 1e300 "_s) << most;
        QTest::newRow("a text of infinity") << QVariant(u"-inf"_s) << least;
        QTest::newRow("a blob of infinity") << QVariant(QByteArray("inf")) << most;
        QTest::newRow("a text of no number") << QVariant(u"abc"_s) << 0.0;
        // An invalid QVariant is how a missing value reaches the reader, and it reads as 0.
        QTest::newRow("NULL") << QVariant() << 0.0;
    }
    // Puts the same stored value into nine number fields at once, so a field read without the
    // limit shows up by its key.
    void aRowsNumbersReadWithinTheStoredRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        QVariantMap row = textRow(0, 0, 10, 10, 10, u"Verdana"_s);
        for (const QString &key : { Row::xKey, Row::yKey, Row::widthKey, Row::heightKey, Row::rotationKey,
                 Row::depthKey, Row::fontSizeKey, Row::filterColorKey, Row::filterSizeKey })
            row.insert(key, stored);
        const QVariantMap own = Row::ownDescriptor(row);
        for (const QString &key : { u"x"_s, u"y"_s, u"width"_s, u"height"_s, u"rotation"_s, u"depth"_s,
                 u"sizeValue"_s, u"filtercolor"_s, u"filtersize"_s })
            QCOMPARE(own.value(key).toDouble(), read);
        // A ready template's are scaled from there.
        const QVariantMap ready = Row::readyDescriptor(row, { 2, 3 }, u"en"_s);
        // The limit is applied before the scaling, so a product may lie past the range: 2147483647
        // across becomes 4294967294. With the factors 2 and 3 apart, the height and the font size
        // are again seen to follow the horizontal one.
        QCOMPARE(ready.value(u"x"_s).toDouble(), read * 2);
        QCOMPARE(ready.value(u"y"_s).toDouble(), read * 3);
        QCOMPARE(ready.value(u"height"_s).toDouble(), read * 2);
        QCOMPARE(ready.value(u"sizeValue"_s).toDouble(), read * 2);
    }

    // A ready text has its whole face in one name. Family, weight and style are found as words
    // within it, and a name without a known family falls back to Times.
    void aReadyTextsFaceComesFromItsName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Row::Face>("face");
        QTest::newRow("Verdana Bold")
            << u"Verdana Bold"_s << Row::Face { u"Verdana"_s, u"bold"_s, u"normal"_s };
        // The family is found inside a longer name: "Courier New Italic" gives Courier, and "New"
        // is dropped.
        QTest::newRow("Courier Italic")
            << u"Courier New Italic"_s << Row::Face { u"Courier"_s, u"normal"_s, u"italic"_s };
        QTest::newRow("bold and italic")
            << u"Times Bold Italic"_s << Row::Face { u"Times"_s, u"bold"_s, u"italic"_s };
        QTest::newRow("no family") << u"Georgia"_s << Row::Face { u"Times"_s, u"normal"_s, u"normal"_s };
        // The search tells case apart, so neither the family nor the weight is found in small
        // letters.
        QTest::newRow("small letters")
            << u"verdana bold"_s << Row::Face { u"Times"_s, u"normal"_s, u"normal"_s };
        // With both families in the name, Verdana wins although Courier stands first: the order of
        // the checks decides, not the place in the text.
        QTest::newRow("both families")
            << u"Courier Verdana"_s << Row::Face { u"Verdana"_s, u"normal"_s, u"normal"_s };
        QTest::newRow("empty") << QString() << Row::Face { u"Times"_s, u"normal"_s, u"normal"_s };
    }
    // Checks the face by itself and again through the descriptor, so that the two cannot drift
    // apart.
    void aReadyTextsFaceComesFromItsName()
    {
        QFETCH(QString, stored);
        QFETCH(Row::Face, face);
        QCOMPARE(Row::readyFace(stored), face);
        QVariantMap row = textRow(0, 0, 10, 10, 10, stored);
        // A ready template's stored weight and style are not read.
        row.insert(Row::fontWeightKey, u"bold"_s);
        row.insert(Row::fontStyleKey, u"italic"_s);
        const QVariantMap descriptor = Row::readyDescriptor(row, {}, u"en"_s);
        // The row says bold and italic, yet "Georgia" must still come out as normal and normal,
        // since the name alone counts.
        QCOMPARE(descriptor.value(u"fontValue"_s).toString(), face.family);
        QCOMPARE(descriptor.value(u"fontWeight"_s).toString(), face.weight);
        QCOMPARE(descriptor.value(u"fontStyle"_s).toString(), face.style);
    }

    // In SQLite, creating a table is part of the transaction, so a rollback after the refused
    // header has to take away the new table together with its rows.
    void aFailedNewTemplateLeavesNothingBehind()
    {
        // The header insert fails, after the table and the rows went in.
        QVERIFY(m_fixture->execute(u"CREATE TRIGGER refuse BEFORE INSERT ON globalmaps "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
        // Listed before the write; the same list afterwards shows that no table without a header
        // was left.
        const QStringList before = tables();
        TransformView *editor = m_fixture->openEditor();
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        Answer<bool> written;
        m_store->createTable(
            { u"Lost"_s, QString(), u"d"_s, QString() }, m_fixture->app().objects, {}, this, written.done());
        QCOMPARE(written.wait(), false);
        QCOMPARE(tables(), before);
        QVERIFY(rows(u"SELECT * FROM globalmaps WHERE name = 'Lost'"_s).isEmpty());
        // A transaction left open would swallow the next work on this shared connection, and a
        // store left busy would not be free for the next write.
        QVERIFY(!m_fixture->app().conn->inTransaction());
        QVERIFY(!m_store->isBusy());
        // The connection serves the next work as usual.
        QVERIFY(m_fixture->execute(u"DROP TRIGGER refuse"_s));
        Answer<bool> again;
        m_store->createTable(
            { u"Kept"_s, QString(), u"d"_s, QString() }, m_fixture->app().objects, {}, this, again.done());
        QCOMPARE(again.wait(), true);
        // Exactly one more table than before: the second write made its own, and the first left
        // none.
        QCOMPARE(tables().size(), before.size() + 1);
    }

    // The delete and the inserts must stand or fall together. If the delete were kept while the
    // inserts fail, the user would lose the old board as well as the new one.
    void anOverwriteThatFailsAfterItsDeleteKeepsTheOldRows()
    {
        Main &app = m_fixture->app();
        insertTemplate(41, 0, u"Keep01"_s, u"Old"_s,
            { textRow(1, 1, 100, 30, 20, u"Verdana"_s), textRow(2, 2, 100, 30, 20, u"Times"_s) },
            StorageUrl::fromRelativePath(u"boards/old.jpg"_s));
        // Whole rows are kept, ids included, so the comparison at the end would also notice old
        // rows that were written again under new ids. They go in before the trigger exists, which
        // would refuse them too.
        const QList<QVariantMap> before = rows(u"SELECT * FROM `Keep01` ORDER BY id"_s);
        const QVariantMap header = rows(u"SELECT * FROM globalmaps WHERE uid = 'Keep01'"_s).value(0);
        // Broken from outside: the delete goes through, the inserts do not.
        QVERIFY(m_fixture->execute(u"CREATE TRIGGER broken BEFORE INSERT ON `Keep01` "
                                   "BEGIN SELECT RAISE(ABORT, 'broken'); END"_s));
        app.currTemplate = u"Keep01"_s;
        TransformView *editor = m_fixture->openEditor();
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        Answer<bool> written;
        m_store->deleteTable(u"Keep01"_s, StorageUrl::fromRelativePath(u"boards/new.jpg"_s), app.objects, {},
            this, written.done());
        QCOMPARE(written.wait(), false);
        QCOMPARE(rows(u"SELECT * FROM `Keep01` ORDER BY id"_s), before);
        // The header must keep its old preview: one pointing to new.jpg would no longer match the
        // rows that were kept.
        QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE uid = 'Keep01'"_s).value(0), header);
    }

    // The table is still there but its header is gone. With no objects given, an overwrite that
    // went through would leave the table empty, so the one remaining row shows that nothing was
    // changed.
    void anOverwriteOfATemplateNoLongerListedWritesNothing()
    {
        insertTemplate(42, 0, u"Gone01"_s, u"Gone"_s, { textRow(1, 1, 100, 30, 20, u"Verdana"_s) });
        QVERIFY(m_fixture->execute(u"DELETE FROM globalmaps WHERE uid = 'Gone01'"_s));
        Answer<bool> written;
        m_store->deleteTable(u"Gone01"_s, QString(), {}, {}, this, written.done());
        QCOMPARE(written.wait(), false);
        QCOMPARE(rows(u"SELECT * FROM `Gone01`"_s).size(), 1);
    }

    // A table name goes into the statement's text, so its form is the guard: six ASCII letters or
    // digits.
    void aStoredNameThatIsNotATableNameIsNeverRun_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("quote") << u"ab'cd1"_s;
        QTest::newRow("back quote") << u"ab`; DROP TABLE globalmaps; --"_s;
        QTest::newRow("seven characters") << u"Abc1234"_s;
        QTest::newRow("five characters") << u"Abc12"_s;
        // This name, the quoted one and the accented one have six characters, so they are refused
        // for a character and not for their length.
        QTest::newRow("blank") << u"Abc 12"_s;
        QTest::newRow("non-ASCII letter") << u"Abcdé1"_s;
        QTest::newRow("empty") << QString();
    }
    // Tries a bad name on three levels: the statement builders, a header row that carries it, and
    // the store's calls for overwriting, deleting and reading.
    void aStoredNameThatIsNotATableNameIsNeverRun()
    {
        QFETCH(QString, uid);
        QVERIFY(!TemplateTable::isValidName(uid));
        // The builders answer with an empty optional for a bad name, so a caller has no statement
        // text to run by mistake.
        for (const auto &statement : { TemplateTable::createStatement(uid),
                 TemplateTable::insertStatement(uid), TemplateTable::selectStatement(uid),
                 TemplateTable::deleteRowsStatement(uid), TemplateTable::dropStatement(uid) }) {
            QVERIFY(!statement);
        }
        // A header row that carries the name, as a damaged or hostile database might.
        QSqlQuery insert(AppFixture::mainDatabase());
        // The name is bound here, so even the one with a DROP in it lands in the column as plain
        // data.
        insert.prepare(u"INSERT INTO globalmaps (name, uid, global) VALUES ('bad', ?, 0)"_s);
        insert.addBindValue(uid);
        QVERIFY(insert.exec());
        const QStringList before = tables();
        const int headers = rows(u"SELECT * FROM globalmaps"_s).size();

        AsyncConnection &connection = *m_fixture->app().conn;
        Answer<bool> overwritten;
        m_store->deleteTable(uid, QString(), {}, {}, this, overwritten.done());
        QCOMPARE(overwritten.wait(), false);
        // The refusal must come before any work is handed to the connection, not as an error from
        // SQLite; hence the look at isRunning() after each answer.
        QVERIFY(!connection.isRunning());
        Answer<bool> deleted;
        m_store->deleteTemplate(uid, QString(), this, deleted.done());
        QCOMPARE(deleted.wait(), false);
        QVERIFY(!connection.isRunning());
        // The answer is itself an optional: no value means the read failed, while an empty list is
        // what a template without elements gives.
        Answer<std::optional<QList<QVariantMap>>> read;
        m_store->readElements(uid, this, read.done());
        const auto answer = read.wait();
        // Two checks in one: that an answer came at all, and that it holds no list.
        QVERIFY(answer && !answer->has_value());
        QVERIFY(!connection.isRunning());
        QCOMPARE(tables(), before);
        QCOMPARE(rows(u"SELECT * FROM globalmaps"_s).size(), headers);
    }

    // A name is taken if a header or a table has it. BBBBBB and cccccc are tables without a
    // header, so a check of globalmaps alone would miss them.
    void aFreshNameIsDrawnAgainWhileItIsTaken()
    {
        insertTemplate(43, 0, u"AAAAAA"_s, u"Taken"_s);
        QVERIFY(m_fixture->execute(u"CREATE TABLE BBBBBB (x)"_s));
        // SQLite's table names do not tell case apart.
        QVERIFY(m_fixture->execute(u"CREATE TABLE cccccc (x)"_s));
        // The draws in turn: "AAAAAA99" is cut to six characters and is taken; "bbbbbb" and
        // "CCCCCC" clash with tables in the other case; "x'y" is not a valid name; "DDDDDD12" is
        // cut to "DDDDDD", which is free.
        QStringList draws { u"AAAAAA99"_s, u"bbbbbb"_s, u"CCCCCC"_s, u"x'y"_s, u"DDDDDD12"_s };
        // The source holds the list by reference, so the list has to outlive the write. There is
        // no sixth entry to take.
        m_store->setNameSource([&draws] { return draws.takeFirst(); });
        Answer<bool> written;
        m_store->createTable({ u"Fresh"_s, QString(), u"d"_s, QString() }, {}, {}, this, written.done());
        QCOMPARE(written.wait(), true);
        QCOMPARE(
            rows(u"SELECT uid FROM globalmaps WHERE name = 'Fresh'"_s).value(0).value(u"uid"_s).toString(),
            u"DDDDDD"_s);
        // An empty list shows that the four refused names were really drawn and that the fifth was
        // accepted.
        QVERIFY(draws.isEmpty());
    }

    // The preview's path comes from a database row, so the delete touches the file only if it lies
    // directly in the boards folder; a subfolder of it does not count.
    void aDeleteRemovesOnlyABoardPictureOfTheStorage_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("removed");
        QTest::newRow("board picture") << u"boards/p.jpg"_s << true;
        QTest::newRow("own picture") << u"mysymbols/myp.jpg"_s << false;
        QTest::newRow("in a folder within boards") << u"boards/deeper/p.jpg"_s << false;
        QTest::newRow("database") << u"db/main.db"_s << false;
    }
    // The template goes in each of these cases; what differs is whether the file named as its
    // preview goes with it.
    void aDeleteRemovesOnlyABoardPictureOfTheStorage()
    {
        QFETCH(QString, relative);
        QFETCH(bool, removed);
        const QString file = Storage::storageDir() + u'/' + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        // A file that already exists, as the database may, is left as it is; writing over it would
        // ruin the storage the test runs on.
        if (!QFile::exists(file)) {
            QFile picture(file);
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write("jpeg");
        }
        insertTemplate(44, 0, u"Del001"_s, u"Doomed"_s, { textRow(1, 1, 10, 10, 10, u"x"_s) },
            StorageUrl::fromRelativePath(relative));
        Answer<bool> deleted;
        m_store->deleteTemplate(u"Del001"_s, StorageUrl::fromRelativePath(relative), this, deleted.done());
        // Keeping the file is not a failure: the answer is true also where the path is outside the
        // boards folder.
        QCOMPARE(deleted.wait(), true);
        QCOMPARE(!QFile::exists(file), removed);
        QVERIFY(!tables().contains(u"Del001"_s));
        QVERIFY(rows(u"SELECT * FROM globalmaps WHERE uid = 'Del001'"_s).isEmpty());
    }

    // The preview file is not created here. A picture that is already gone must not stop the
    // delete, or such a template could not be removed any more.
    void aDeleteWithoutItsPreviewStillDeletesTheTemplate()
    {
        insertTemplate(
            45, 0, u"NoPic1"_s, u"No picture"_s, {}, StorageUrl::fromRelativePath(u"boards/gone.jpg"_s));
        Answer<bool> deleted;
        m_store->deleteTemplate(
            u"NoPic1"_s, StorageUrl::fromRelativePath(u"boards/gone.jpg"_s), this, deleted.done());
        QCOMPARE(deleted.wait(), true);
        QVERIFY(!tables().contains(u"NoPic1"_s));
    }

    // The 1 marks the template as ready. The delete must answer false and leave both its table and
    // its header, although the uid is a valid name and the table exists.
    void aReadyTemplateIsNeverDeleted()
    {
        insertTemplate(
            46, 1, u"Ready1"_s, u"Ready"_s, { textRow(1, 1, 10, 10, 10, u"Times"_s) }, u"templates/r.jpg"_s);
        Answer<bool> deleted;
        m_store->deleteTemplate(u"Ready1"_s, u"en/templates/r.jpg"_s, this, deleted.done());
        QCOMPARE(deleted.wait(), false);
        QVERIFY(tables().contains(u"Ready1"_s));
        QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE uid = 'Ready1'"_s).size(), 1);
    }

    // The receiver ties the callback to a screen's lifetime, not the write itself: when it goes,
    // the answer is dropped but the template is still saved.
    void aWriteGoesOnWhenItsScreenHasGone()
    {
        TransformView *editor = m_fixture->openEditor();
        editor->createNewSymbol(u"en/symbols/1/1f3e0.png"_s, u"global"_s);
        auto *receiver = new QObject;
        bool answered = false;
        m_store->createTable({ u"Orphan"_s, QString(), u"d"_s, QString() }, m_fixture->app().objects, {},
            receiver, [&answered](bool) { answered = true; });
        // Deleted right after the call, before the test returns to waiting, so a callback that
        // ignored its receiver would show up in the flag.
        delete receiver;
        // No answer will come to wait for, so the end of the write is read from isBusy().
        QVERIFY(waitFor([this] { return !m_store->isBusy(); }));
        QVERIFY(!answered);
        QCOMPARE(rows(u"SELECT * FROM globalmaps WHERE name = 'Orphan'"_s).size(), 1);
    }

private:
    // Declared before the store, so that even without cleanup() the store would be destroyed
    // first, while the connection it uses still exists.
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<TemplateStore> m_store;
};

// Q_OBJECT is used in a .cpp file here, so the code moc generates for the class has to be included
// after its definition, as the next line does.
QTEST_MAIN(TestTemplateStore)
#include "tst_templatestore.moc"
