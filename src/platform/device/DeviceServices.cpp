/*
 * Passes the app's requests to the desktop: addresses to the system's handler, pictures to a
 * folder under Pictures, file choices to a dialog. The dialogs and the gallery writing return to
 * the caller at once and answer later through a handler, guarded by a QPointer because the
 * receiver may be gone by then. Gallery files are encoded and written on a pool thread, and their
 * outcome is queued back to the application object's thread.
 */
#include "DeviceServices.h"

#include "platform/sound/DeviceMicrophone.h"
#include "platform/storage/FileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// A dialog of the toolkit's own, the same on every desktop, that leaves the interface running while
// it is open; it goes once it has closed.
void openFileDialog(QWidget *owner, const QString &title, const QStringList &filters, const QString &folder,
    QObject *receiver, const DeviceServices::PathHandler &handler)
{
    auto *dialog = new QFileDialog(owner ? owner->window() : nullptr, title, folder);
    dialog->setObjectName(u"fileDialog"_s);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters(filters);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is the connection's context, so the receiver's life has to be checked separately
    // when a file is selected.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
        [receiver = QPointer<QObject>(receiver), handler](const QString &path) {
            if (receiver)
                handler(path);
        });
    // Unlike exec(), this returns at once, so the handler runs after the caller has gone on.
    dialog->open();
}

} // namespace

DeviceServices::DeviceServices(QObject *parent) : QObject(parent)
{ }

bool DeviceServices::openUrl(const QString &url)
{
    const QUrl address(desktopAddress(url), QUrl::TolerantMode);
    // Tolerant parsing takes a bare "example.com" for a relative path, valid but without a scheme,
    // so it is refused here.
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

Microphone *DeviceServices::makeMicrophone(QObject *parent)
{
    return new DeviceMicrophone(parent);
}

void DeviceServices::exitApplication()
{
    QCoreApplication::exit(0);
}

QString DeviceServices::galleryFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QString() : pictures + u"/Quentaro"_s;
}

bool DeviceServices::canAddToGallery() const
{
    // Asking has a side effect: the folder is created when it does not exist yet.
    const QString folder = galleryFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return QFileInfo(folder).isWritable();
}

void DeviceServices::addToGallery(const QImage &picture, const QString &fileName, const QByteArray &file,
    std::shared_future<bool> kept, QObject *receiver, GalleryOutcome added)
{
    const QString target = galleryFolder() + u'/' + fileName;
    // Called on the pool thread, so it only queues the answer; the receiver is checked later, on
    // the application's thread, where added runs.
    const auto tell = [receiver = QPointer<QObject>(receiver), added](bool ok) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!added || !app)
            return;
        QMetaObject::invokeMethod(
            app,
            [receiver, added, ok] {
                if (receiver)
                    added(ok);
            },
            Qt::QueuedConnection);
    };
    // Writing takes a while and nobody waits for it. A copy is whole or not there at all, as every
    // file the app writes; it is synced while the caller decides whether it stays.
    QThreadPool::globalInstance()->start([picture, file, target, kept, tell] {
        // Bytes handed over take precedence over the picture. If encoding fails, whatever it left
        // is cleared, so that empty bytes mean there is nothing to write.
        QByteArray bytes = file;
        if (bytes.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (picture.isNull() || !picture.save(&buffer, "JPEG", 90))
                bytes.clear();
        }
        FileWriter writer(target);
        const bool written = !bytes.isEmpty() && writer.write(bytes) && writer.sync();
        try {
            // Blocks this pool thread until the caller decides; without a future the picture
            // stays. A promise destroyed unanswered makes get() throw, which counts as a no. Both
            // ways out skip commit() and tell().
            if (kept.valid() && !kept.get())
                return;
        } catch (const std::future_error &) {
            // Nobody said it stays.
            return;
        }
        // commit() runs only after a complete write and sync; a failure in any of the three is
        // told as false.
        tell(written && writer.commit());
    });
}

bool DeviceServices::offersGalleryPicker() const
{
    return true;
}

void DeviceServices::pickFromGallery(
    QWidget *owner, const QString &title, QObject *receiver, PathHandler picked)
{
    // The desktop's gallery is the user's Pictures folder, where the app also adds its boards.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    openFileDialog(owner, title, { u"*.jpg *.jpeg *.png *.gif *.bmp"_s }, folder, receiver, picked);
}

void DeviceServices::chooseFile(
    QWidget *owner, const FileChoice &choice, QObject *receiver, PathHandler chosen)
{
    openFileDialog(owner, choice.title, { nameFilter(choice.filterLabel, choice.patterns) }, choice.folder,
        receiver, chosen);
}

QString DeviceServices::nameFilter(const QString &label, const QString &patterns)
{
    // Empty parts are dropped, so "*.jpg;;*.png;" becomes "(*.jpg *.png)".
    return label + u" ("_s + patterns.split(u';', Qt::SkipEmptyParts).join(u' ') + u')';
}

QString DeviceServices::desktopAddress(const QString &url)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (address.scheme() != u"market" || address.host() != u"details")
        return url;
    const QString id = QUrlQuery(address).queryItemValue(u"id"_s, QUrl::FullyDecoded);
    if (id.isEmpty())
        return url;
    QUrl page(u"https://play.google.com/store/apps/details"_s);
    QUrlQuery query;
    query.addQueryItem(u"id"_s, id);
    page.setQuery(query);
    return page.toString();
}
