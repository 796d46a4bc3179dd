// The assistant window's opener, registered with the UI manager's opener table.
#include "game/module/assistent/AssistentOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/module/assistent/IAssistent.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::assistent {

namespace {

using common::UIManager;

// The lambda runs while this object is initialised, before showAssistent() can be called from
// normal program flow, so the row needs no separate set-up call.
const UIManager::Opener assistentOpener{[] {
    UIManager::OpenerRow assistent =
        UIManager::windowRow(u"assistent", u"assistentView", u"0020162", u"assistent", u"0020163",
                             common::Constants::MN_ASSISTENT, UIManager::slot(&UIManager::Modules::assistent));
    // Applies the optional category to the window. An undefined category leaves both calendars as
    // they are; otherwise the weekly tab's name selects the weekly calendar and any other panel
    // name the daily one.
    assistent.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        const rt::Value category = rt::getProperty(args, u"category");
        if (category.isUndefined()) return;
        auto window = rt::as<module::assistent::IAssistent>(module);
        if (rt::toString(rt::getProperty(args, u"panelName")) == common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB)
            window->initCategory(rt::toString(category));
        else
            window->category(rt::toString(category));
    };
    return assistent;
}()};

}  // namespace

void showAssistent(const rt::String& panelName, const rt::String& category) {
    common::opener::record("showAssistent", panelName, category);
    auto args = common::opener::args({{u"panelName", rt::Value(panelName)}});
    // Left out when empty, because the row's hook takes a missing property to mean no change; an
    // empty string put in here would be set as the category.
    if (!category.isEmpty()) args->set(u"category", rt::Value(category));
    common::opener::open(u"assistent", args);
}

}  // namespace game::module::assistent
