#include "game/module/item/ItemsTab.h"

#include "game/components/RadioButtonGroup.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::item {

RT_DEFINE_CLASS(ItemsTab, "game.module.item.ItemsTab") {}

namespace {

struct Statics : rt::Object {
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<vo::item::ItemRadioSimpleVO> selectRadio;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

}  // namespace

rt::Ref<components::RadioButtonGroup>& ItemsTab::group() { return statics().group; }
rt::Ref<vo::item::ItemRadioSimpleVO>& ItemsTab::selectRadio() { return statics().selectRadio; }

ItemsTab::ItemsTab() = default;
ItemsTab::~ItemsTab() = default;

}  // namespace game::module::item
