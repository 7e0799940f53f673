#include "LibraryViews.h"

#include "platform/ViewNavigator.h"

void LibraryViews::registerAll(ViewNavigator &navigator)
{
    Q_UNUSED(navigator)
}
