/*
 * Turns database rows and a tab-separated icon list into square PNG files, one folder per category
 * id. The two readers fill the lists that build() consumes, so both have to run before it, in
 * either order. A source that cannot be read ends its reader with false and `*error`, while a bad
 * row or line is only noted in m_errors and comes back from build(). Rendering runs as pool tasks,
 * and leftover files are pruned only after a run without errors.
 */
#include "CatalogueBuilder.h"

#include "AtomicWriter.h"
#include "TaskPool.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// The glyph's larger side in the 128 pixel square; the rest is a margin so shadows and glows have room.
constexpr qreal PictureFill = 120.0 / 128.0;
} // namespace

CatalogueBuilder::CatalogueBuilder(const EmojiPainter &painter, QString outputDir)
    : m_painter(painter), m_outputDir(std::move(outputDir))
{ }

bool CatalogueBuilder::isCategoryId(const QString &text)
{
    // The empty check is needed because all_of is true for an empty range. Accepted text becomes a
    // folder name, so digits alone also keep out separators and "..".
    if (text.isEmpty() || text.size() > 9)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool CatalogueBuilder::readDatabase(const QString &databasePath, QString *error)
{
    if (!QFile::exists(databasePath)) {
        *error = u"%1 does not exist"_s.arg(databasePath);
        return false;
    }
    const QString connection = u"catalogue-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The inner scope destroys `db` and `query` before removeDatabase(), since Qt complains about
    // removing a connection that is still in use.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (!db.open()) {
            *error = u"cannot open %1: %2"_s.arg(databasePath, db.lastError().text());
            ok = false;
        }
        QSqlQuery query(db);
        if (ok && !query.exec(u"SELECT id, file, category_id FROM symbols ORDER BY id"_s)) {
            *error = u"%1: cannot read table symbols: %2"_s.arg(databasePath, query.lastError().text());
            ok = false;
        }
        while (ok && query.next()) {
            const QString id = query.value(0).toString();
            const QString file = query.value(1).toString();
            const QString category = query.value(2).toString();
            const QString origin = u"symbols row id %1 (category %2, file \"%3\")"_s.arg(id, category, file);
            if (!isCategoryId(category)) {
                m_errors.append(u"%1: category_id is not a folder number"_s.arg(origin));
                continue;
            }
            if (!file.endsWith(u".png"_s)) {
                m_errors.append(u"%1: the file name must end in \".png\""_s.arg(origin));
                continue;
            }
            // The file name doubles as the sequence: "1f3e1.png" gives "1f3e1". Its syntax is
            // checked later, by the task that renders it.
            m_pictures.append({ category, file, file.chopped(4), origin });
        }
        if (ok && !query.exec(u"SELECT DISTINCT category_id, category FROM affirm ORDER BY category_id"_s)) {
            *error = u"%1: cannot read table affirm: %2"_s.arg(databasePath, query.lastError().text());
            ok = false;
        }
        while (ok && query.next()) {
            const QString category = query.value(0).toString();
            if (!isCategoryId(category)) {
                m_errors.append(u"affirm: category_id \"%1\" is not a folder number"_s.arg(category));
                continue;
            }
            // DISTINCT covers the pair, so an id with two names arrives twice and the last name
            // wins. The name is used only in messages.
            m_affirmationCategories.insert(category, query.value(1).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool CatalogueBuilder::readAffirmationIcons(const QString &tsvPath, QString *error)
{
    QFile file(tsvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot read %1: %2"_s.arg(tsvPath, file.errorString());
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Trimming also takes a trailing tab, so "12<TAB>" is left with one field and is rejected
        // below.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QString where = u"%1:%2"_s.arg(tsvPath).arg(lineNumber);
        if (fields.size() != 2 || !isCategoryId(fields[0].trimmed())) {
            m_errors.append(u"%1: expected \"category_id<TAB>codepoints\""_s.arg(where));
            continue;
        }
        const QString category = fields[0].trimmed();
        const QString sequence = fields[1].trimmed();
        // Repeating the same mapping is accepted. A different one is an error, and the first
        // stays.
        if (m_affirmationIcons.contains(category) && m_affirmationIcons.value(category) != sequence) {
            m_errors.append(u"%1: category %2 is mapped twice"_s.arg(where, category));
            continue;
        }
        m_affirmationIcons.insert(category, sequence);
    }
    return true;
}

QStringList CatalogueBuilder::build(int threads)
{
    // Work on a copy, so the added icons never end up in m_pictures.
    QList<Picture> pictures = m_pictures;
    for (auto it = m_affirmationCategories.cbegin(); it != m_affirmationCategories.cend(); ++it) {
        const QString origin = u"affirmation category %1 (\"%2\")"_s.arg(it.key(), it.value());
        if (!m_affirmationIcons.contains(it.key())) {
            m_errors.append(u"%1 has no line in affirmation-icons.tsv"_s.arg(origin));
            continue;
        }
        pictures.append({ it.key(), u"1.png"_s, m_affirmationIcons.value(it.key()), origin });
    }

    TaskPool pool(threads);
    QSet<QString> seen;
    for (const Picture &picture : std::as_const(pictures)) {
        const QString relative = picture.category + u'/' + picture.file;
        // Two tasks must not write the same file. The first entry wins, and symbols rows come
        // before icons.
        if (seen.contains(relative))
            continue;
        seen.insert(relative);
        const QString path = m_outputDir + u'/' + relative;
        // The task holds its own copy of `picture` but only a pointer to this builder. It returns
        // empty text on success. A null image covers a failed parse as well as a failed render,
        // with `reason` set by the step that failed.
        pool.add([this, picture, path] {
            QList<char32_t> codePoints;
            QString reason;
            QImage image;
            if (EmojiPainter::parseSequence(picture.sequence, &codePoints, &reason))
                image = m_painter.render(codePoints, PictureSize, PictureFill, &reason);
            if (image.isNull() || !AtomicWriter::writePng(path, image, &reason))
                return u"%1: cannot make %2: %3"_s.arg(picture.origin, path, reason);
            return QString();
        });
    }
    m_expected = seen;

    QStringList errors = m_errors + pool.run();
    // After any error the old files stay, and a later run without errors removes them.
    if (errors.isEmpty())
        prune();
    return errors;
}

void CatalogueBuilder::prune() const
{
    const QDir root(m_outputDir);
    for (const QString &category : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders with other names do not belong to the catalogue and are left alone.
        if (!isCategoryId(category))
            continue;
        QDir folder(root.filePath(category));
        for (const QString &file : folder.entryList({ u"*.png"_s }, QDir::Files)) {
            if (!m_expected.contains(category + u'/' + file))
                folder.remove(file);
        }
        // A folder that still holds other kinds of files is kept.
        if (folder.isEmpty())
            root.rmdir(category);
    }
}
