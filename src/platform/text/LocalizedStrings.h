#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The resource bundle: every fixed text of the interface, by key, read from
// <install>/<language>/strings.properties (lines "KEY=text", UTF-8, "#" starts a comment,
// "\n", "\t", "\\" and "\uXXXX" are escapes; spaces at the end of a text are kept).
class LocalizedStrings final
{
public:
    // Reads the bundle file; false when it cannot be read. Keys read before are dropped.
    bool load(const QString &file);
    void parse(const QString &content);

    // The text of key; a missing key gives the key itself and is remembered in missingKeys().
    QString text(const QString &key) const;
    bool contains(const QString &key) const { return m_texts.contains(key); }
    QStringList keys() const { return m_texts.keys(); }
    QStringList missingKeys() const { return m_missing.values(); }

private:
    QHash<QString, QString> m_texts;
    mutable QSet<QString> m_missing;
};
