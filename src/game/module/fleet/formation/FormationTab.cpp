#include "game/module/fleet/formation/FormationTab.h"

#include "game/utils/HashMap.h"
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

FormationTab::FormationTab() { setName(u"formationTab"); }
FormationTab::~FormationTab() = default;

rt::Ref<rt::Point> FormationTab::getFirstShipPoint() { return nullptr; }
rt::Ref<rt::Point> FormationTab::getFormationAcceptBtnPoint() { return nullptr; }

}  // namespace game::module::fleet::formation
