#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Checks a finished install folder the way the app will use it: every catalogue row has its picture,
// every picture has the size the app expects, and the fonts and texts it names are there.
class AssetVerifier
{
public:
    AssetVerifier(QString assetsDir, QString iconSourcesDir);

    // Returns one line per problem; an empty list means the folder is complete.
    QStringList verify();

private:
    void checkDatabases();
    void checkPicture(const QString &relative, const QSize &size, bool transparent);
    void checkIcons();
    void checkFonts();
    void checkFile(const QString &relative);

    QString m_dir;
    QString m_iconSources;
    QStringList m_problems;
    int m_checked = 0;
};
