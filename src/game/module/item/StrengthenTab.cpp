#include "game/module/item/StrengthenTab.h"

#include "rt/Point.h"

namespace game::module::item {

RT_DEFINE_CLASS(StrengthenTab, "game.module.item.StrengthenTab") {}

namespace {
StrengthenTab* current = nullptr;
}  // namespace

StrengthenTab::StrengthenTab() { current = this; }

StrengthenTab::~StrengthenTab() {
    if (current == this) current = nullptr;
}

StrengthenTab* StrengthenTab::instance() { return current; }

rt::Ref<rt::Point> StrengthenTab::getStrengthenBtnPoint() const { return rt::make<rt::Point>(localToGlobal(rt::Point(0, 0))); }

}  // namespace game::module::item
