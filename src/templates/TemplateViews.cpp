/*
 * Gives the navigator one factory for each screen name of the templates. Registering builds no
 * view here: a view is made when its factory is called, a new one at each call and without a
 * parent, so its owner has to be settled by the caller.
 */
#include "TemplateViews.h"

#include "online/UsersTemplates.h"
#include "platform/navigation/ViewNavigator.h"
#include "publish/PublishView.h"
#include "screens/OpenListView.h"
#include "screens/SaveFieldView.h"
#include "screens/SaveTemplateView.h"
#include "screens/TemplateView.h"
#include "share/ShareItView.h"
#include "shell/ScreenNames.h"

void TemplateViews::registerAll(ViewNavigator &navigator)
{
    // The factories capture nothing, so they can be kept and called long after registerAll has
    // returned.
    navigator.registerView(ScreenNames::templateView, [] { return new TemplateView; });
    navigator.registerView(ScreenNames::openListView, [] { return new OpenListView; });
    navigator.registerView(ScreenNames::saveTemplateView, [] { return new SaveTemplateView; });
    navigator.registerView(ScreenNames::saveFieldView, [] { return new SaveFieldView; });
    navigator.registerView(ScreenNames::usersTemplates, [] { return new UsersTemplates; });
    navigator.registerView(ScreenNames::publishView, [] { return new PublishView; });
    navigator.registerView(ScreenNames::shareItView, [] { return new ShareItView; });
}
