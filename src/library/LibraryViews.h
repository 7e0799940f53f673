#pragma once

class ViewNavigator;

// Registers the screens of the element library with the navigator.
class LibraryViews final
{
public:
    LibraryViews() = delete;
    static void registerAll(ViewNavigator &navigator);
};
