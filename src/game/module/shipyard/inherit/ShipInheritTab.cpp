#include "game/module/shipyard/inherit/ShipInheritTab.h"

#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::shipyard::inherit {

RT_DEFINE_CLASS(ShipInheritTab, "game.module.shipyard.inherit.ShipInheritTab") {
    c.constructible();
}

namespace {

struct Statics : rt::Object {
    rt::Ref<game::utils::HashMap> previewHashData;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

}  // namespace

rt::Ref<game::utils::HashMap>& ShipInheritTab::previewHashData() { return statics().previewHashData; }

ShipInheritTab::ShipInheritTab() = default;
ShipInheritTab::~ShipInheritTab() = default;

void ShipInheritTab::setRadioList(const rt::Ref<game::utils::HashMap>& value) { _radioList = value; }

}  // namespace game::module::shipyard::inherit
