/*
 * Builds one temporary tree per process, holding an install folder, a storage folder and decoys
 * beside them, and points the environment at it before the GUI application starts. The path
 * getters and the checks all derive from the single base folder set during that start-up, so they
 * mean nothing before LLVMFuzzerInitialize has run. A check that does not hold ends in fail, which
 * aborts the process, while set-up trouble exits with status 1 instead.
 */
#include "FuzzSupport.h"

#include "platform/pictures/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString &baseDir()
{
    static QString folder;
    return folder;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

void makeLink(const QString &target, const QString &link)
{
    if (!QFile::link(target, link)) {
        std::fprintf(stderr, "fuzz: cannot make the link %s\n", qPrintable(link));
        std::exit(1);
    }
}

void makeFile(const QString &path)
{
    // The parent folders are made on the way, so makeFolders can create files first and then put
    // links into the same folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The install folder, the storage and what lies beside them, with their traps.
void makeFolders(const QString &base)
{
    const QString outside = base + u"/outside"_s;
    makeFile(outside + u"/secret.png"_s);

    const QString install = base + u"/assets"_s;
    makeFile(install + u"/en/bg/1.jpg"_s);
    makeFile(install + u"/icons/_114.png"_s);

    const QString storage = base + u"/data/quentaro"_s;
    makeFile(storage + u"/mysymbols/mya.png"_s);
    makeFile(storage + u"/boards/b.jpg"_s);
    makeFile(storage + u"/records/myVoice1.mp3"_s);
    makeLink(outside, storage + u"/mysymbols/out"_s);
    makeLink(base + u"/nowhere"_s, storage + u"/records/gone"_s);
    // A relative target is resolved from the folder that holds the link, so boards/up leads to the
    // storage itself.
    makeLink(u".."_s, storage + u"/boards/up"_s);
    makeLink(storage + u"/mysymbols/self"_s, storage + u"/mysymbols/self"_s);
}

void removeFolders()
{
    // An empty path would make QDir mean the current directory, and its contents would be deleted.
    if (!baseDir().isEmpty())
        QDir(baseDir()).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt gets arguments of its own: the fuzzer's are not for it.
    static int argc = 1;
    // QGuiApplication keeps references to argc and argv, so both must live as long as it does.
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir base(QDir::tempPath() + u"/quentaro-fuzz-XXXXXX"_s);
    // base is a local, and its destructor would otherwise delete the folder as soon as this
    // function returns; removeFolders does it at exit.
    base.setAutoRemove(false);
    if (!base.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::exit(1);
    }
    baseDir() = QDir(base.path()).canonicalPath();
    // Registered after the first call of baseDir(), so at exit the handler runs before that static
    // string is destroyed.
    std::atexit(removeFolders);
    makeFolders(baseDir());
    qputenv("QUENTARO_ASSETS", (baseDir() + u"/assets"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (baseDir() + u"/data"_s).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // A runtime folder is expected to be open to its owner alone, hence the explicit
        // permissions.
        QDir().mkpath(baseDir() + u"/runtime"_s);
        QFile::setPermissions(
            baseDir() + u"/runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (baseDir() + u"/runtime"_s).toLocal8Bit());
    }

    static std::unique_ptr<QGuiApplication> application(new QGuiApplication(argc, argv));
    // The name equals the last folder of storageDir(), below the data folder set above; change
    // them together.
    QCoreApplication::setApplicationName(u"quentaro"_s);
    qInstallMessageHandler(quiet);
    return 0;
}

namespace Fuzz {

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

void fail(const char *check, const QString &detail)
{
    std::fprintf(stderr, "\nfuzz check failed: %s\n  with: %s\n", check, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

QString installDir()
{
    return baseDir() + u"/assets"_s;
}

QString storageDir()
{
    return baseDir() + u"/data/quentaro"_s;
}

bool liesInside(const QString &root, const QString &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // canonical needs an existing folder, so a root that is missing contains nothing.
    const fs::path realRoot = fs::canonical(fs::path(root.toStdString()), error);
    if (error)
        return false;
    const fs::path asked(path.toStdString());
    if (!asked.is_absolute())
        return false;
    // Walk the path as the system would: a link that exists is followed to where it leads, what does
    // not exist yet is taken as written.
    fs::path reached = asked.root_path();
    bool existing = true;
    for (const fs::path &part : asked.relative_path()) {
        if (part == ".")
            continue;
        // Going up starts from where a link led, not from the text: mysymbols/out/../x reaches x
        // beside the outside folder, although the text alone would suggest mysymbols/x.
        if (part == "..") {
            reached = reached.parent_path();
            existing = fs::exists(fs::symlink_status(reached, error));
            continue;
        }
        const fs::path next = reached / part;
        if (existing) {
            const fs::file_status status = fs::symlink_status(next, error);
            if (fs::is_symlink(status)) {
                // Fails for a target that does not exist and for a link that leads to itself, so
                // both count as not inside.
                reached = fs::canonical(next, error);
                if (error)
                    return false;
                continue;
            }
            // Below a missing part nothing can be a link, so later parts are just appended until a
            // ".." returns to a folder that exists.
            existing = fs::exists(status);
        }
        reached = next;
    }
    // Compares whole path parts, so a sibling such as quentaro2 does not pass for quentaro; the
    // root itself counts as inside.
    return std::mismatch(realRoot.begin(), realRoot.end(), reached.begin(), reached.end()).first
        == realRoot.end();
}

void checkOutsideSource(const QString &source)
{
    if (PictureLoader::isWebAddress(source))
        return;
    // A source for which the loader gives no file passes.
    if (const auto file = PictureLoader::localFile(source))
        FUZZ_CHECK(liesInside(installDir(), *file), source + u" -> "_s + *file);
}

} // namespace Fuzz
