// The information window's opener, registered with the UI manager's opener table.
#include "game/module/information/InformationOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/IWindow.h"
#include "game/module/information/IInformation.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::information {

namespace {

using common::UIManager;

// The lambda is called on the spot while statics are initialised, and the row it returns
// constructs the opener.
const UIManager::Opener informationOpener{[] {
    // A name opens only the write-mail panel addressed to that player.
    UIManager::OpenerRow information =
        UIManager::windowRow(u"information", u"informationView", u"0020110", u"information", u"0020109",
                             common::Constants::MN_INFORMATION, UIManager::slot(&UIManager::Modules::information));
    // Replaces the row's show step, because a request may need the writing panel instead of the
    // window.
    information.show = [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        const rt::String name = rt::toString(rt::getProperty(args, u"initWriteName"));
        // The name wins over panelName: showInformation(u"mailTab", u"abc") opens only the writing
        // panel for "abc", while showInformation() sends "reportTab" with an empty name and goes
        // on to the window.
        if (!name.isEmpty()) {
            rt::as<module::information::IInformation>(module)->initWriteName(name);
            return;
        }
        m.openOrCloseWindow(UIManager::WINDOW_TYPE, rt::as<module::IWindow>(module),
                            rt::toString(rt::getProperty(args, u"panelName")), true);
    };
    return information;
}()};

}  // namespace

// Both fields are sent on each call; an empty name is what selects the window.
void showInformation(const rt::String& panelName, const rt::String& name) {
    common::opener::show("showInformation", u"information", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"initWriteName", name));
}

}  // namespace game::module::information
