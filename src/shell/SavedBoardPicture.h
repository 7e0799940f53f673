#pragma once

#include <QString>

// The record of the board picture just saved, with which the editor opens the after-save screen,
// which hands it on to the share screen: the file's name, its storage URL and its path on the device.
class SavedBoardPicture final
{
public:
    SavedBoardPicture() = delete;

    static inline const QString fileNameKey = QStringLiteral("fileName");
    static inline const QString urlKey = QStringLiteral("url");
    static inline const QString nativePathKey = QStringLiteral("nativePath");
};
