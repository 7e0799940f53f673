#pragma once

#include <QPushButton>

class View;

// The back button of a screen's navigation area ("backBtn"). Its label is the edition's back text,
// set again at each activation; what it does depends on the screen.
class BackButton final : public QPushButton
{
    Q_OBJECT

public:
    enum class Action
    {
        Pop, // back to the screen below, in every edition
        HomeOnAndroid, // pops on the other mobile system, opens a new main menu otherwise
        Home, // always opens a new main menu
    };

    BackButton(View *view, Action action);

    // Sets the label from the edition: BACK_BTN_IOS on "ios", BACK_BTN_ANDROID otherwise.
    void refreshLabel();
    Action action() const { return m_action; }

private:
    void goBack();

    View *m_view = nullptr;
    Action m_action;
};
