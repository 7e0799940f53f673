#pragma once

class ViewNavigator;

// Registers every screen of the app with the navigator under its name.
class ViewCatalog final
{
public:
    ViewCatalog() = delete;
    static void registerAll(ViewNavigator &navigator);
};
