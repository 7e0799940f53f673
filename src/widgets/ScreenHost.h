#pragma once

#include <QString>

// What the screen parts that every subsystem shares ask of the app that shows them: its texts, its
// edition, and the screens their buttons open. The application object is the host of a run; while
// there is none (a part shown on its own), a text is its key and the edition is not iOS.
class ScreenHost
{
public:
    ScreenHost(const ScreenHost &) = delete;
    ScreenHost &operator=(const ScreenHost &) = delete;

    // The host of the run, or none.
    static const ScreenHost *current();
    // The text of key in the host's bundle.
    static QString textOf(const QString &key);
    static bool iosEdition();

    virtual QString bundleText(const QString &key) const = 0;
    virtual bool isIosEdition() const = 0;
    // The screens of the back button's way home and of the help button.
    virtual QString homeScreen() const = 0;
    virtual QString helpScreen() const = 0;

protected:
    // A host is the current one from its construction to its destruction.
    ScreenHost();
    virtual ~ScreenHost();
};
