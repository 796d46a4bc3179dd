/*
 * Assembles the war scene once and refreshes it on each show. initData passes no data along: it
 * only tells the three children of the participation view to redraw. startup and reset form a
 * pair, the second undoing the sea clip's playback and the button listener that the first set up,
 * while the resize listener outlives each show.
 */
#include "game/module/war/War.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/controls/WarController.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/war/WarBars.h"
#include "game/module/war/WarFleetListSprite.h"
#include "game/module/war/WarParticipateSprite.h"
#include "game/module/war/WarResultPanel.h"
#include "game/mvc/control/FrontController.h"
#include "game/ui/Layout.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/kit/GBitmapMovieClip.h"

namespace game::module::war {

RT_DEFINE_CLASS(War, "game.module.war.War") {
    c.implements<IWar>().staticInstance().var(u"resultBtn", &War::resultBtn);
}

using common::CommonNew;

namespace {
// Null while there is no HUD, so both callers test the clip before touching it.
rt::Ref<rt::kit::GBitmapMovieClip> seaBg() {
    const auto& ui = common::Common::ui();
    const auto hud = ui->iGameUI();
    return hud ? hud->seaBg() : nullptr;
}
}  // namespace

War::War(Token) { setName(u"war"); }

void War::onCreated(Token) {
    mvc::control::FrontController::install<controls::WarController>();
    ui::Layout::of(common::Constants::UIC_WAR(), u"war")
        .build(*this, *this,
               {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                ui::Layout::Kind::Button});
    // startup listens on resultBtn without a null test, so a layout lacking it still gets an empty
    // button.
    if (ui::Layout::missing(resultBtn)) resultBtn = rt::make<components::Button>(), resultBtn->setName(u"resultBtn"), addChild(resultBtn);
    _warParticipateSprite = rt::make<WarParticipateSprite>();
    addChild(_warParticipateSprite);
    // Has to follow the creation of resultBtn and _warParticipateSprite, since the view is
    // dereferenced there untested.
    initPositionResize();
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event&) { initPositionResize(); });
}

void War::initPositionResize() {
    const auto& view = *_warParticipateSprite;
    auto parts = rt::make<rt::Array>();
    // Six parts passed without keys; reordering or dropping one changes what initWarHandler finds
    // at each index.
    for (const rt::Ref<rt::DisplayObject>& part :
         {view.leftArrow, view.rightArrow, rt::Ref<rt::DisplayObject>(view.warBottomBarSprite),
          rt::Ref<rt::DisplayObject>(view.warFleetListSprite), rt::Ref<rt::DisplayObject>(view.warTopBarSprite),
          rt::Ref<rt::DisplayObject>(resultBtn)})
        parts->push(rt::Value(rt::Ref<rt::Object>(part)));
    common::UIPositionManager::getInstance()->initWarHandler(parts);
}

void War::initData() {
    initFleetListHandler();
    initWarBottomBarDataHandler();
    initWarBuffDataHandler();
}

void War::initFleetListHandler() { _warParticipateSprite->warFleetListSprite->initListHandler(); }
void War::initWarBottomBarDataHandler() { _warParticipateSprite->warBottomBarSprite->initDataHandler(); }
void War::initWarBuffDataHandler() { _warParticipateSprite->warTopBarSprite->initDataHandler(); }

void War::startup() {
    Module::startup();
    if (const auto sea = seaBg(); sea && sea->parent().get() != this) {
        addChildAt(sea, 0);
        sea->setLoop(-1);  // endless
        sea->setPaused(false);
    }
    // Redrawn on each show, so model changes made while the scene was closed are picked up.
    initData();
    _shownListeners.on(*resultBtn, rt::MouseEvent::CLICK, this, &War::resultBtnClick);
}

void War::reset() {
    Module::reset();
    // Left: the sea stands still (a loop count of 0 would play it for ever on this clip).
    if (const auto sea = seaBg()) {
        sea->setLoop(0);
        sea->setPaused(true);
    }
    // startup adds the click again on the next show.
    _shownListeners.clear();
}

void War::resultBtnClick(rt::MouseEvent&) { WarResultPanel::show(); }

}  // namespace game::module::war
