#pragma once

// The device's back key, offered to the active view before the navigator's default (pop, or leaving
// the app on the last view). A view that handles the key itself cancels the default.
class BackKeyEvent final
{
public:
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    bool m_defaultPrevented = false;
};
