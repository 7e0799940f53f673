#pragma once

class ViewNavigator;

// Registers the screens of the templates with the navigator.
class TemplateViews final
{
public:
    TemplateViews() = delete;
    static void registerAll(ViewNavigator &navigator);
};
