// The home harbour's opener, registered with the UI manager's opener table.
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"
#include "rt/DisplayObject.h"

namespace game::module::mainHarbor {

namespace {

using common::UIManager;

// Ties the key "mainHarbor" to the scene, its libraries and its slot among the UI manager's
// modules. The key must equal the one showMainHarbor passes, and the two hooks read their
// arguments by the field names set there.
const UIManager::Opener mainHarborOpener{UIManager::OpenerRow{
    .key = u"mainHarbor",
    .libraries = {{u"mainHarborView", u"0020118"}, {u"mainHarbor", u"0020117"}},
    .className = common::Constants::MN_MAIN_HARBOR,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::MAIN_HARBOR,
    .slot = UIManager::slot(&UIManager::Modules::mainHarbor),
    .skip = UIManager::skipInScene(common::SceneName::MAIN_HARBOR),
    .loadedAtOnce =
        [](UIManager&) {
            // Counts as loaded only when the resource store exists and already holds the named
            // resource.
            const auto& res = common::CommonNew::res();
            return res && res->hasRes(common::lang(u"0020155"));
        },
    .before =
        [](UIManager&, const rt::Ref<rt::Object>& harbour, const rt::Value& args) {
            rt::as<module::mainHarbor::IMainHarbor>(harbour)->isShowName(
                rt::toBoolean(rt::getProperty(args, u"isShowName")));
        },
    .after =
        [](UIManager&, const rt::Ref<rt::Object>& harbour, const rt::Value& args) {
            rt::as<module::mainHarbor::IMainHarbor>(harbour)->initCategory(
                rt::toString(rt::getProperty(args, u"category")));
        },
}};

}  // namespace

// Passes both values as named fields; renaming one here means renaming it in the row's before or
// after hook too.
void showMainHarbor(const rt::String& category, bool isShowName) {
    common::opener::show("showMainHarbor", u"mainHarbor", common::opener::field(u"category", category),
                         common::opener::field(u"isShowName", isShowName));
}

// Reuses the category the harbour was last given through initCategory and leaves the name banner
// off.
void showMainHarborAgain(const rt::Ref<IMainHarbor>& harbor) { showMainHarbor(harbor ? harbor->category() : rt::String(u""), false); }

// Prefers the harbour itself when it is a display object and falls back to its display()
// otherwise; null in gives null out.
rt::Ref<rt::DisplayObject> mapOf(const rt::Ref<IMainHarbor>& harbor) {
    if (!harbor) return nullptr;
    if (auto view = rt::as<rt::DisplayObject>(harbor)) return view;
    return harbor->display();
}

}  // namespace game::module::mainHarbor
