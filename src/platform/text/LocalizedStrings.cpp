/*
 * Parses key and text lines into a map, resolving escapes while storing, so a lookup is a plain
 * read. Each parse empties the map first, so two bundles do not merge, while a file that cannot be
 * opened leaves the earlier texts in place. The record of missing keys outlasts a new parse.
 */
#include "LocalizedStrings.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 'n':
            out.append(u'\n');
            break;
        case 't':
            out.append(u'\t');
            break;
        case 'u': {
            bool ok = false;
            const uint code = value.mid(i + 1, 4).toUInt(&ok, 16);
            if (ok && i + 4 < value.size()) {
                out.append(QChar(char16_t(code)));
                i += 4;
            } else {
                out.append(u"\\u");
            }
            break;
        }
        default:
            // The backslash goes and the character stays, which also turns a doubled backslash
            // into one.
            out.append(next);
        }
    }
    return out;
}

} // namespace

bool LocalizedStrings::load(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    parse(QString::fromUtf8(in.readAll()));
    return true;
}

void LocalizedStrings::parse(const QString &content)
{
    m_texts.clear();
    const QStringList lines = content.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmedStart = QStringView(line).trimmed();
        if (trimmedStart.isEmpty() || trimmedStart.startsWith(u'#') || trimmedStart.startsWith(u'!'))
            continue;
        // The first "=" separates, so "A=b=c" gives key "A" and text "b=c".
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0)
            continue;
        const QString key = line.left(separator).trimmed();
        QStringView value = QStringView(line).mid(separator + 1);
        // Blanks go before unescaping, so a text can still begin with a space written after a
        // backslash.
        while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
            value = value.mid(1);
        // A repeated key keeps its last text.
        if (!key.isEmpty())
            m_texts.insert(key, unescape(value));
    }
}

QString LocalizedStrings::text(const QString &key) const
{
    const auto found = m_texts.constFind(key);
    if (found != m_texts.constEnd())
        return *found;
    m_missing.insert(key);
    return key;
}
