// The item window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/item/IItem.h"
#include "rt/DynObject.h"

namespace game::module::item {

namespace {

using common::UIManager;

const UIManager::Opener itemOpener{[] {
    UIManager::OpenerRow item =
        UIManager::windowRow(u"item", u"itemView", u"0020144", u"item", u"0020143", common::Constants::MN_ITEM,
                             UIManager::slot(&UIManager::Modules::item));
    item.before = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        rt::as<module::item::IItem>(module)->initItemId(rt::toString(rt::getProperty(args, u"item_id")));
    };
    return item;
}()};

}  // namespace

}  // namespace game::module::item
