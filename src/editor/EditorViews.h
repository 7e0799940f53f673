#pragma once

class ViewNavigator;

// Registers the screens of the board editor's styling screens with the navigator.
class EditorViews final
{
public:
    EditorViews() = delete;
    static void registerAll(ViewNavigator &navigator);
};
