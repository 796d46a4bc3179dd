/*
 * Fills the uncharted button bar from the layout, replaces the parts the layout lacks, and routes
 * their mouse events to the chest tip, the fleet window and the harvest panel. build() must run
 * before the mouse handlers can work, as it makes the parts and ties them. The chest result is
 * only stored here and is read again at each hover, while quitting passes the bar itself to the
 * harvest panel, which blocks and later restores its children's pointer input.
 */
#include "game/module/uncharted/UnchartedBtnScene.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/uncharted/UnchartedChestToolTip.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedBtnScene, "game.module.uncharted.UnchartedBtnScene") {
    c.var(u"chestView", &UnchartedBtnScene::chestView)
        .var(u"fleetGroupBtn", &UnchartedBtnScene::fleetGroupBtn)
        .var(u"quitExploreBtn", &UnchartedBtnScene::quitExploreBtn);
}

UnchartedBtnScene::UnchartedBtnScene() { setName(u"btnScence"); }

void UnchartedBtnScene::build() {
    // The quit button doubles as the built flag: the fallback below makes sure it is set after the
    // first call. A second run would tie every listener twice.
    if (quitExploreBtn) return;  // built once
    ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"Uncharted")
        .entry(u"btnScence")
        .build(*this, *this,
               {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
    const auto& config = common::CommonNew::config();
    const rt::Value style = config ? config->getStyle(u"button1") : rt::Value(rt::null);
    // The bar has its buttons and chest even where the layout lacks them.
    if (ui::Layout::missing(quitExploreBtn)) {
        quitExploreBtn = rt::make<components::Button>(style, common::lang(u"201411"));
        addChild(quitExploreBtn);
    }
    if (ui::Layout::missing(fleetGroupBtn)) {
        fleetGroupBtn = rt::make<components::Button>(style, common::lang(u"040104"));
        // Plain parts are laid out leftwards from the quit button at its default x of 0: fleet
        // button at -90, chest at -150.
        fleetGroupBtn->setX(-90);
        addChild(fleetGroupBtn);
    }
    if (ui::Layout::missing(chestView)) {
        chestView = rt::make<rt::Sprite>();
        chestView->setX(-150);
        addChild(chestView);
    }
    quitExploreBtn->setName(u"quitExploreBtn");
    fleetGroupBtn->setName(u"fleetGroupBtn");
    chestView->setName(u"chestView");
    setChildIndex(chestView, numChildren() - 1);
    _listeners.on(*chestView, rt::MouseEvent::MOUSE_OVER, this, &UnchartedBtnScene::chestViewMouseOver);
    _listeners.on(*chestView, rt::MouseEvent::MOUSE_OUT, this, &UnchartedBtnScene::chestViewMouseOut);
    _listeners.on(*fleetGroupBtn, rt::MouseEvent::CLICK, this, &UnchartedBtnScene::FleetGroupHandle);
    _listeners.on(*quitExploreBtn, rt::MouseEvent::CLICK, this, &UnchartedBtnScene::onQuitClick);
}

// Only stores the reference; a tip already on show keeps its text until the next hover calls
// setData.
void UnchartedBtnScene::setChestResult(const rt::Ref<vo::common::ResultVO>& result) { _chestResult = result; }

void UnchartedBtnScene::chestViewMouseOver(rt::MouseEvent&) {
    UnchartedChestToolTip::getInstance()->setData(_chestResult);
    chestView->setFilterList({utils::glow::rimFilter(0xFFCC00)});
}

void UnchartedBtnScene::chestViewMouseOut(rt::MouseEvent&) {
    UnchartedChestToolTip::getInstance()->removeEvent();
    // The empty list drops every filter on the chest, not just the rim glow.
    chestView->setFilterList({});
}

void UnchartedBtnScene::FleetGroupHandle(rt::MouseEvent&) { fleet::showFleet(); }

// Listeners hand over a reference, while QuitExploreHandle takes an optional pointer so that it
// can also be called without an event.
void UnchartedBtnScene::onQuitClick(rt::MouseEvent& e) { QuitExploreHandle(&e); }

void UnchartedBtnScene::QuitExploreHandle(rt::MouseEvent*) {
    // Counts requests to quit, so a player who then chooses to continue has still added one.
    ++_quits;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Without a main model the reward is null, and the panel opens with the grid it already had.
    UnchartedHarvestPanel::getInstance()->SetHarvestData(main ? main->getUnchartedTotalReward() : nullptr, *this);
}

rt::Ref<UnchartedHarvestPanel> UnchartedBtnScene::harvestPanel() { return UnchartedHarvestPanel::existing(); }

}  // namespace game::module::uncharted
