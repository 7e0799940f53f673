/*
 * Checks the parser of the strings bundle on a small text, then checks the shipped English bundle
 * against what the app needs from it. The parser tests fix the rules for comments, blanks and
 * escapes that the bundle tests build on, above all that a blank at the end of a value survives.
 * The needed keys come from two places: a scan of the source folder for key literals, and a fixed
 * list of screen texts. Each test loads its own LocalizedStrings, so no missing key noted by one
 * shows up in another.
 */
#include "platform/text/LocalizedStrings.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLocalizedStrings final : public QObject
{
    Q_OBJECT

private slots:
    void parsesLinesAndEscapes()
    {
        LocalizedStrings strings;
        // The doubled backslashes put the escapes themselves into the text: the parser sees a
        // backslash and an "n", not a line break.
        strings.parse(u"# a comment\n"
                      "! another comment\n"
                      "\n"
                      "TITLE=Hello\n"
                      "  SPACED = padded value\n"
                      "TRAILING=Delete the record \n"
                      "LINES=one\\ntwo\\ttab\\\\slash\n"
                      "UNICODE=caf\\u00e9\n"
                      "EQUALS=a=b\n"
                      "WINDOWS=crlf\r\n"
                      "no separator line\n"_s);
        QCOMPARE(strings.text(u"TITLE"_s), u"Hello"_s);
        // Blanks around the key and before the value are dropped.
        QCOMPARE(strings.text(u"SPACED"_s), u"padded value"_s);
        // The blank at the end of a value stays, because a name may be appended to it.
        QCOMPARE(strings.text(u"TRAILING"_s), u"Delete the record "_s);
        QCOMPARE(strings.text(u"LINES"_s), u"one\ntwo\ttab\\slash"_s);
        QCOMPARE(strings.text(u"UNICODE"_s), u"café"_s);
        // Only the first "=" separates; later ones belong to the value.
        QCOMPARE(strings.text(u"EQUALS"_s), u"a=b"_s);
        // The carriage return of a CRLF line end is not part of the value.
        QCOMPARE(strings.text(u"WINDOWS"_s), u"crlf"_s);
        // Seven lines with a separator give seven keys; the two comments, the empty line and the
        // line without "=" add none.
        QCOMPARE(strings.keys().size(), 7);
    }

    void missingKeysAreRemembered()
    {
        LocalizedStrings strings;
        strings.parse(u"KNOWN=yes\n"_s);
        // An unknown key comes back as its own text, so a screen shows something, and the key is
        // noted for missingKeys().
        QCOMPARE(strings.text(u"UNKNOWN_KEY"_s), u"UNKNOWN_KEY"_s);
        QCOMPARE(strings.missingKeys(), QStringList { u"UNKNOWN_KEY"_s });
        QVERIFY(!strings.load(u"/nonexistent/strings.properties"_s));
    }

    // Every key the code asks for by name stands in the shipped bundle.
    void bundleHoldsEveryKeyTheCodeNames()
    {
        LocalizedStrings bundle;
        QVERIFY(bundle.load(TestSupport::builtAssets() + u"/en/strings.properties"_s));
        // Finds direct lookups: text(, perhaps blanks, then a u"KEY"_s literal. Keys put together
        // at run time escape it.
        const QRegularExpression lookup(u"text\\(\\s*u\"([A-Z][A-Z0-9_]*)\"_s"_s);
        // Finds keys that stand in tables and are looked up later, by their beginning: a literal
        // such as WND_RECORD_DELET matches wherever it stands.
        const QRegularExpression table(u"u\"((?:TITLE|HELP|MENU|WND)_[A-Z0-9_]*|INSTRUCTIONS)\""_s);
        // A set, so a key named in many places is checked once.
        QSet<QString> named;
        // Reads the source files at run time, so the source folder must be there when the test
        // runs.
        QDirIterator sources(TestSupport::sourceDir() + u"/src"_s, { u"*.cpp"_s, u"*.h"_s }, QDir::Files,
            QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpression &pattern : { lookup, table }) {
                auto matches = pattern.globalMatch(code);
                while (matches.hasNext())
                    named.insert(matches.next().captured(1));
            }
        }
        // An empty set would pass the loop below without checking anything. This fails when the
        // folder or the patterns no longer match the code.
        QVERIFY(named.size() > 20);
        for (const QString &key : std::as_const(named))
            QVERIFY2(bundle.contains(key) && !bundle.text(key).isEmpty(), qPrintable(u"missing: "_s + key));
    }

    // The texts that the app's screens show, one per key, all in English.
    void bundleHoldsEveryScreenText_data()
    {
        QTest::addColumn<QString>("key");
        // The literals are joined into one string before the split, so each piece but the last
        // must end with a blank. Without it, the last key of one line and the first of the next
        // become one unknown key.
        const QStringList keys
            = u"ALERT APP_EXIT APP_NAME_ANDROID APP_NAME_IOS ARB_AREA AUTHORSHIP_HELP "
              "BACK_BTN_ANDROID BACK_BTN_IOS BOARD_NO_SYMBOL CANCEL CLOSE DB_MAIN_PATH DB_USER_PATH "
              "DRAW EMPTY_STRING ENTER_TEXT ERASE ERROR ERROR_CON_SERVER ERROR_TW FAILED_DATA "
              "FROM_TEMPLATE_HELP_ANDROID FROM_TEMPLATE_HELP_IOS GLOW GOTO_MAIN HOW_WORK_HELP "
              "INSTRUCTIONS MAIL_SENT MY_MV NEW_AFF_HELP NEW_CREATION_HELP_ANDROID "
              "NEW_CREATION_HELP_IOS NEW_SYMBOL_HELP NEW_TEMPLATE_HELP NONE NOTHING_FOUND "
              "NOT_VALID_EMAIL NOT_VALID_EMAIL_TEXT NO_USE OPEN POSTED_URL RATE_THE_APP RECT_AREA "
              "SAVE_BOARD_ERROR SENDING SHADOW SUCCESS_POST THANKYOU_REVIEW THANKYOU_VOTING "
              "TITLE_ADV TITLE_AFF TITLE_BG TITLE_CATEGORY TITLE_FONT TITLE_ITEMS TITLE_MYSYM "
              "TITLE_MY_AFF TITLE_OPTIONS TITLE_PUBLICATION TITLE_RECORDS TITLE_RECORD_AFF "
              "TITLE_SAVE_TEMPLATE TITLE_SAVING TITLE_SEND_EMAIL TITLE_START TITLE_SYMBOLS_LIST "
              "TITLE_SYMBOL_WEB TITLE_TEMPLATES TITLE_TEMPLATES_CATEGORY TITLE_USER_TEMPLATES "
              "TOO_LONG_DESC TOO_LONG_NAME TOO_LONG_REVIEW TOO_LONG_USERNAME TOO_SHORT_NAME "
              "TOO_SHORT_USERNAME USE WISHES_COME_TRUE WISHES_COME_TRUE_1 WND_AFF_CREATION "
              "WND_AFF_CREATION_TEXT WND_AFF_DELET WND_AFF_DELET_TEXT WND_CONGRAT WND_CONGRAT_LABEL "
              "WND_CONGRAT_SAVED WND_CONGRAT_STORED WND_CONGRAT_TEXT WND_INFORMATION WND_NEW_RECORD "
              "WND_NEW_RECORD_TEXT WND_RECORD_DELET WND_RECORD_DELET_TEXT WND_SYM_CREATION "
              "WND_SYM_CREATION_TEXT WND_SYM_DELET WND_SYM_DELET_TEXT WND_TEMPL_CREATION "
              "WND_TEMPL_CREATION_TEXT WND_TEMPL_DELETING_TEXT YOUR_TEXT"_s.split(u' ');
        for (const QString &key : keys)
            QTest::newRow(qPrintable(key)) << key;
    }
    void bundleHoldsEveryScreenText()
    {
        QFETCH(QString, key);
        LocalizedStrings bundle;
        QVERIFY(bundle.load(TestSupport::builtAssets() + u"/en/strings.properties"_s));
        QVERIFY(bundle.contains(key));
        // A value of blanks alone does not count as a text.
        QVERIFY(!bundle.text(key).trimmed().isEmpty());
    }

    // Texts that a name or a date follows directly keep their closing blank.
    void textsThatOthersFollowEndWithABlank_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("record delete") << u"WND_RECORD_DELET_TEXT"_s;
        QTest::newRow("template delete") << u"WND_TEMPL_DELETING_TEXT"_s;
        QTest::newRow("wish date") << u"WISHES_COME_TRUE"_s;
        QTest::newRow("server error") << u"ERROR_CON_SERVER"_s;
    }
    void textsThatOthersFollowEndWithABlank()
    {
        QFETCH(QString, key);
        LocalizedStrings bundle;
        QVERIFY(bundle.load(TestSupport::builtAssets() + u"/en/strings.properties"_s));
        // The closing blank is easily lost when an editor strips line ends in the bundle; the text
        // and the name after it would then run together.
        QVERIFY(bundle.text(key).endsWith(u' '));
    }
};

QTEST_GUILESS_MAIN(TestLocalizedStrings)
#include "tst_localizedstrings.moc"
