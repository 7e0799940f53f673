#include "EditorViews.h"

#include "platform/ViewNavigator.h"

void EditorViews::registerAll(ViewNavigator &navigator)
{
    Q_UNUSED(navigator)
}
