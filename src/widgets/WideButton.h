#pragma once

class QPushButton;
class QString;
class QWidget;

// The wide buttons of the screens: a picture before a bold text, at least as high as a finger needs,
// named for screen readers by their text. A primary one stands out as the screen's main action.
class WideButton final
{
public:
    enum class Role
    {
        Primary,
        Plain
    };

    WideButton() = delete;

    // A button of parent named name, with the text of textKey and the app's icon iconFile; the icon
    // is iconAt160 square and the button at least heightAt160 high, lengths at DPI class 160.
    static QPushButton *make(QWidget *parent, const QString &name, const QString &textKey, Role role,
        const QString &iconFile, int iconAt160, int heightAt160 = 46);
};
