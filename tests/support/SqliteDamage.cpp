/*
 * Finds a table's root page through SQL, then works on the raw file: it walks the b-tree down from
 * that root and overwrites one page with 0xff bytes. The SQL connection is closed before the file
 * is opened for writing. Page numbers count from 1, so page n starts at byte (n - 1) * page size.
 */
#include "SqliteDamage.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char tableInteriorPage = 0x05;

int rootPageOf(const QString &file, const QString &table)
{
    // The inner block destroys the query and the database handle before removeDatabase(), which
    // needs the connection to be out of use.
    const QString name = u"sqlite-damage"_s;
    int root = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(u"SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"_s);
            query.addBindValue(table);
            if (query.exec() && query.next())
                root = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return root;
}

quint32 readBig32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 readBig16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

} // namespace

namespace SqliteDamage {

int damageMiddleOfTable(const QString &file, const QString &table)
{
    const int root = rootPageOf(file, table);
    QFile database(file);
    if (root <= 0 || !database.open(QIODevice::ReadWrite))
        return 0;
    QByteArray bytes = database.readAll();
    if (bytes.size() < 100)
        return 0;
    const quint16 sizeField = readBig16(bytes, 16);
    // The 16-bit field cannot hold 65536, so the SQLite format stores that size as 1.
    const qsizetype pageSize = sizeField == 1 ? 65536 : sizeField;

    // Down the middle of the b-tree to a leaf: for a table of many rows, one whose rows come after
    // those of other leaves.
    int page = root;
    for (int depth = 0; depth < 8; ++depth) {
        const qsizetype base = (page - 1) * pageSize;
        // On page 1 the b-tree header follows the 100-byte file header; cell offsets still count
        // from the page's start.
        const qsizetype header = base + (page == 1 ? 100 : 0);
        if (header + 12 > bytes.size() || bytes.at(header) != tableInteriorPage)
            break;
        QList<int> children;
        const int cells = readBig16(bytes, header + 3);
        for (int i = 0; i < cells; ++i) {
            const quint16 cell = readBig16(bytes, header + 12 + 2 * i);
            children.append(int(readBig32(bytes, base + cell)));
        }
        children.append(int(readBig32(bytes, header + 8)));
        // With 3 cells there are 4 children, the right-most one coming from the header, and index
        // 2 picks the third.
        page = children.at(children.size() / 2);
    }
    const qsizetype base = (page - 1) * pageSize;
    // Page 1 holds the schema, so it is left intact.
    if (page <= 1 || base + pageSize > bytes.size())
        return 0;
    database.seek(base);
    if (database.write(QByteArray(pageSize, '\xff')) != pageSize || !database.flush())
        return 0;
    return page;
}

} // namespace SqliteDamage
