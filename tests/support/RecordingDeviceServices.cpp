/*
 * Stands in for the device's services by noting each request for tests to inspect. Additions to
 * the gallery gather in m_added, and kept filters them by their futures; file pickers wait in a
 * list until pick answers the latest. Flags hand the gallery and the microphone to the real base
 * class instead.
 */
#include "RecordingDeviceServices.h"

#include "ScriptedMicrophone.h"

bool RecordingDeviceServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return true;
}

void RecordingDeviceServices::addToGallery(const QImage &picture, const QString &fileName,
    const QByteArray &file, std::shared_future<bool> kept, QObject *receiver, GalleryOutcome added)
{
    // Recorded before the branch, so both ways of adding show up in kept.
    m_added.append(Added { fileName, file, kept });
    if (desktopGallery) {
        DeviceServices::addToGallery(picture, fileName, file, kept, receiver, std::move(added));
        return;
    }
    if (!added)
        return;
    // Told once the caller has said whether it stays, as the desktop's gallery tells it.
    QMetaObject::invokeMethod(
        this,
        [receiver = QPointer<QObject>(receiver), added, kept] {
            // get waits for the caller's decision and throws if the promise was dropped without
            // one. A future without a state means the picture stays.
            try {
                if (receiver && (!kept.valid() || kept.get()))
                    added(true);
            } catch (const std::future_error &) {
                // Nobody said it stays.
            }
        },
        Qt::QueuedConnection);
}

// An addition stays unless its caller said otherwise, as the desktop's gallery keeps it.
QList<RecordingDeviceServices::Added> RecordingDeviceServices::kept() const
{
    QList<Added> staying;
    for (const Added &added : m_added) {
        // A wait of zero only asks whether the decision is there; one still pending counts as not
        // kept instead of blocking the test.
        if (!added.kept.valid()
            || (added.kept.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                && added.kept.get()))
            staying.append(added);
    }
    return staying;
}

QStringList RecordingDeviceServices::galleryNames() const
{
    QStringList names;
    for (const Added &added : kept())
        names.append(added.name);
    return names;
}

QList<QByteArray> RecordingDeviceServices::galleryFiles() const
{
    QList<QByteArray> files;
    for (const Added &added : kept())
        files.append(added.file);
    return files;
}

void RecordingDeviceServices::exitApplication()
{
    ++exitRequests;
}

void RecordingDeviceServices::pickFromGallery(
    QWidget *, const QString &title, QObject *receiver, PathHandler picked)
{
    pickers.append(Picker { true, title, {}, receiver, std::move(picked) });
}

void RecordingDeviceServices::chooseFile(
    QWidget *, const FileChoice &choice, QObject *receiver, PathHandler chosen)
{
    pickers.append(Picker { false, choice.title, choice, receiver, std::move(chosen) });
}

bool RecordingDeviceServices::pick(const QString &path)
{
    if (pickers.isEmpty() || !pickers.last().handler || !pickers.last().receiver)
        return false;
    // The handler is taken out before it runs, so each picker answers once and the handler may
    // open another picker, which changes the list.
    const PathHandler handler = std::exchange(pickers.last().handler, {});
    handler(path);
    return true;
}

Microphone *RecordingDeviceServices::makeMicrophone(QObject *parent)
{
    microphone = scriptedMicrophone ? new ScriptedMicrophone(microphoneAvailable, microphoneTakes, parent)
                                    : DeviceServices::makeMicrophone(parent);
    return microphone;
}
