#include "game/module/item/EquipInheritTab.h"

#include "game/components/RadioButtonGroup.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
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

EquipInheritTab::EquipInheritTab() = default;
EquipInheritTab::~EquipInheritTab() = default;

void EquipInheritTab::setParentEquip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value) { _parentEquip = value; }

}  // namespace game::module::item
