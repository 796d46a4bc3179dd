#include "game/module/fleet/formation/FormationTab.h"

#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Point.h"
#include "rt/Singletons.h"

namespace game::module::fleet::formation {

namespace {

struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
    rt::Ref<utils::HashMap> tempData;
    rt::Ref<utils::HashMap> startData = rt::make<utils::HashMap>();
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.formation.FormationTabShared") {}

Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

}  // namespace

RT_DEFINE_CLASS(FormationTab, "game.module.fleet.formation.FormationTab") {}

rt::Ref<utils::HashMap>& FormationTab::tempData() { return shared().tempData; }
rt::Ref<utils::HashMap>& FormationTab::startData() { return shared().startData; }

rt::Ref<utils::HashMap> FormationTab::placeable(const rt::Ref<utils::HashMap>& ships) {
    auto out = rt::make<utils::HashMap>();
    if (!ships) return out;
    for (int i = 0; i < ships->length(); ++i) {
        const rt::Value v = ships->getValueByIndex(i);
        auto ship = v.as<vo::shipyard::ShipSimpleVO>();
        if (ship && !ship->role_ship_id.isEmpty()) out->add(v);
    }
    return out;
}

FormationTab::FormationTab() { setName(u"formationTab"); }
FormationTab::~FormationTab() = default;

rt::Ref<rt::Point> FormationTab::getFirstShipPoint() { return nullptr; }
rt::Ref<rt::Point> FormationTab::getFormationAcceptBtnPoint() { return nullptr; }

}  // namespace game::module::fleet::formation
