#include "game/module/item/EquipInheritTab.h"

#include "game/components/RadioButtonGroup.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::item {

RT_DEFINE_CLASS(EquipInheritTab, "game.module.item.EquipInheritTab") {}

namespace {

struct Statics : rt::Object {
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<vo::fleet::EnhanceSimpleVO> selectInheritRadio;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

}  // namespace

rt::Ref<components::RadioButtonGroup>& EquipInheritTab::group() { return statics().group; }
rt::Ref<vo::fleet::EnhanceSimpleVO>& EquipInheritTab::selectInheritRadio() { return statics().selectInheritRadio; }

}  // namespace game::module::item
