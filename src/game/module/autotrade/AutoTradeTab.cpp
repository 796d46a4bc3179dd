#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeTemp.h"

#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(AutoTradeTab, "game.module.autotrade.AutoTradeTab") {
    c.var(u"currentStartHarbor", &AutoTradeTab::currentStartHarbor)
        .var(u"currentTargetHarbor", &AutoTradeTab::currentTargetHarbor)
        .var(u"harbor_id", &AutoTradeTab::harbor_id);
}

namespace {

// The class's statics, dropped with the registry like every singleton.
struct TabStatics {
    rt::Ref<AutoTradeTab> instance;
    rt::Ref<vo::shipyard::ShipSimpleVO> ship;
    rt::Ref<vo::partners::PartnerSimpleVO> partner;
};

TabStatics& statics() {
    return *rt::Singletons::instance<TabStatics>([] { return rt::make<TabStatics>(); });
}

}  // namespace

AutoTradeTab::AutoTradeTab() { setName(u"autoTradeTab"); }
AutoTradeTab::~AutoTradeTab() = default;

rt::Ref<AutoTradeTab> AutoTradeTab::instance() { return statics().instance; }
rt::Ref<vo::shipyard::ShipSimpleVO>& AutoTradeTab::tempShipSimpleVO() { return statics().ship; }
rt::Ref<vo::partners::PartnerSimpleVO>& AutoTradeTab::tempPartnerSimpleVO() { return statics().partner; }

void AutoTradeTab::clearTempData() {
    statics().ship = nullptr;
    statics().partner = nullptr;
}

}  // namespace game::module::autotrade

namespace game::module::autotrade {

void clearRouteTempData() { AutoTradeTab::clearTempData(); }

}  // namespace game::module::autotrade
