// The item window's opener, registered with the UI manager's opener table.
#include "game/module/item/ItemOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/item/IItem.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::item {

namespace {

using common::UIManager;

// The row is made in a lambda run on the spot, so the hook can be added to it before the constant
// Opener is constructed.
const UIManager::Opener itemOpener{[] {
    UIManager::OpenerRow item =
        UIManager::windowRow(u"item", u"itemView", u"0020144", u"item", u"0020143", common::Constants::MN_ITEM,
                             UIManager::slot(&UIManager::Modules::item));
    // Passes the caller's item_id to the window's module through IItem, as text.
    item.before = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        rt::as<module::item::IItem>(module)->initItemId(rt::toString(rt::getProperty(args, u"item_id")));
    };
    return item;
}()};

}  // namespace

// The arguments travel by field name, so "item_id" here has to stay the same as the name the row's
// hook reads.
void showItem(const rt::String& panelName, const rt::String& item_id, bool isOpenOrCloseWindow) {
    common::opener::show("showItem", u"item", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"item_id", item_id),
                         common::opener::field(u"isOpenOrCloseWindow", isOpenOrCloseWindow));
}

}  // namespace game::module::item
