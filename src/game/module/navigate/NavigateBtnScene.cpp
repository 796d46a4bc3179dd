/*
 * Turns clicks on two buttons and their labels into requests for a neighbouring region's harbours,
 * and redraws the pair for the region on display. The click handlers read the shared region id but
 * never write it, so the display moves on when initHandler runs after the id has changed.
 * initHandler settles labels and visibility first, then passes the region to the chart and
 * re-initialises the world map. The constructor fills in all four parts before it places them or
 * attaches listeners, because both steps use them without a null check.
 */
#include "game/module/navigate/NavigateBtnScene.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateBtnScene, "game.module.navigate.NavigateBtnScene") {
    c.constructible()
        .var(u"upBtn", &NavigateBtnScene::upBtn)
        .var(u"downBtn", &NavigateBtnScene::downBtn)
        .var(u"upText", &NavigateBtnScene::upText)
        .var(u"downText", &NavigateBtnScene::downText);
}

using common::Common;
using common::CommonNew;

namespace {
struct SceneState : rt::Object {
    std::uint32_t region_id = 0;
};

rt::String link(const char16_t* id) { return com::norrik::utils::MyString::getEventHtmlString(common::lang(id), u"#"); }

bool unlocked(std::uint32_t feature) { return model::FeatureModelLocator::getInstance()->isShowFeature(feature); }
}  // namespace

NavigateBtnScene::NavigateBtnScene() {
    setName(u"btnScene");
    using ui::Layout;
    Layout::of(common::Constants::UIC_NAVIGATE(), u"btnScene")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // A part the layout does not give is an empty one, so the switch always works.
    if (!upBtn) addChild(upBtn = rt::make<rt::MovieClip>());
    if (!downBtn) addChild(downBtn = rt::make<rt::MovieClip>());
    if (!upText) addChild(upText = rt::make<display::GameTextField>());
    if (!downText) addChild(downText = rt::make<display::GameTextField>());
    upBtn->setName(u"upBtn");
    downBtn->setName(u"downBtn");
    upText->setName(u"upText");
    downText->setName(u"downText");
    initPositionResize();
    // Without a dispatcher no resize is heard, and the parts stay where the call above put them
    // until initPositionResize is called again.
    if (const auto& dispatcher = CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, CommonNew::GAME_STAGE_RESIZE, this, &NavigateBtnScene::onResize);
    _listeners.on(*upBtn, rt::MouseEvent::CLICK, this, &NavigateBtnScene::upBtnClickHandler);
    _listeners.on(*downBtn, rt::MouseEvent::CLICK, this, &NavigateBtnScene::downBtnBtnClickHandler);
    // The labels share their buttons' click handlers, so both ways in send the same request; the
    // hover frames further down are for the buttons alone.
    _listeners.on(*upText, rt::MouseEvent::CLICK, this, &NavigateBtnScene::upBtnClickHandler);
    _listeners.on(*downText, rt::MouseEvent::CLICK, this, &NavigateBtnScene::downBtnBtnClickHandler);
    // Frame 1 is the resting look and frame 2 the hover look; stopping here keeps a clip from
    // playing through both before the mouse first touches it.
    upBtn->gotoAndStop(1);
    downBtn->gotoAndStop(1);
    for (const auto& b : {upBtn, downBtn}) {
        _listeners.on(*b, rt::MouseEvent::MOUSE_OVER, this, &NavigateBtnScene::onOver);
        _listeners.on(*b, rt::MouseEvent::MOUSE_OUT, this, &NavigateBtnScene::onOut);
    }
}

// Hands out a reference into the registry's object, so callers can assign through it. Read or
// write it at once instead of storing it, as a registry reset starts a fresh object.
std::uint32_t& NavigateBtnScene::region_id() {
    return rt::Singletons::instance<SceneState>([] { return rt::make<SceneState>(); })->region_id;
}

void NavigateBtnScene::initHandler() {
    const std::uint32_t region = region_id();
    if (region == Common::MEDITERRANEAN_REGION_ID) {
        upText->setHtmlText(link(u"200140"));
        downText->setHtmlText(link(u"200141"));
        // Both directions exist here, so both go through their feature checks; this also brings
        // back a button that one of the other regions had hidden.
        initBtnHandler();
    } else if (region == Common::NORTH_SEA_REGION_ID) {
        // The label of the missing direction is emptied while its button is hidden; the next visit
        // to a region with that direction writes the text again.
        upText->setHtmlText(u"");
        downText->setHtmlText(link(u"200142"));
        upBtn->setVisible(false);
        showDownBtn();
    } else if (region == Common::AFRICA_REGION_ID) {
        upText->setHtmlText(link(u"200142"));
        downText->setHtmlText(u"");
        downBtn->setVisible(false);
        showUpBtn();
    }
    const auto& ui = Common::ui();
    // With no chart the zoom buttons are skipped, but the map below is still re-initialised.
    if (const auto chart = ui->iNavigate()) chart->initZoomBtn(region);
    world::WorldManager::getInstance()->initMapHandler();
}

void NavigateBtnScene::showUpBtn() {
    // The region test keeps the way back open: in Africa (10) up is shown even with feature 77
    // locked, while in the Mediterranean (1) the feature alone decides.
    const bool on = unlocked(feature::FeatureName::REGION_NORTH) || region_id() == Common::AFRICA_REGION_ID;
    upBtn->setVisible(on);
    upText->setVisible(on);
}

void NavigateBtnScene::showDownBtn() {
    // Mirror of showUpBtn: the North Sea (9) shows down whatever feature 79 says, so the player
    // can return from there.
    const bool on = unlocked(feature::FeatureName::REGION_AFRICA) || region_id() == Common::NORTH_SEA_REGION_ID;
    downBtn->setVisible(on);
    downText->setVisible(on);
}

void NavigateBtnScene::initBtnHandler() {
    showUpBtn();
    showDownBtn();
}

void NavigateBtnScene::show() {
    setVisible(true);
    initBtnHandler();
}

void NavigateBtnScene::hide() { setVisible(false); }

void NavigateBtnScene::requestRegion(std::uint32_t region) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::discover::NavigateGetHarborsEvent>(true, region));
}

// Up steps one region north: 10 asks for 1, and 1 asks for 9. In region 9, or with the id still 0,
// neither branch matches and the click sends nothing.
void NavigateBtnScene::upBtnClickHandler(rt::MouseEvent&) {
    const std::uint32_t region = region_id();
    if (region == Common::MEDITERRANEAN_REGION_ID) requestRegion(Common::NORTH_SEA_REGION_ID);
    else if (region == Common::AFRICA_REGION_ID) requestRegion(Common::MEDITERRANEAN_REGION_ID);
}

// The reverse chain: 9 asks for 1, and 1 asks for 10; region 10 and id 0 send nothing.
void NavigateBtnScene::downBtnBtnClickHandler(rt::MouseEvent&) {
    const std::uint32_t region = region_id();
    if (region == Common::MEDITERRANEAN_REGION_ID) requestRegion(Common::AFRICA_REGION_ID);
    else if (region == Common::NORTH_SEA_REGION_ID) requestRegion(Common::MEDITERRANEAN_REGION_ID);
}

void NavigateBtnScene::onOver(rt::MouseEvent& e) {
    // The current target is the button the listener sits on, not a child under the mouse, so it is
    // the whole button that changes frame.
    if (auto* b = e.currentTargetAs<rt::MovieClip>()) b->gotoAndStop(2);
}

void NavigateBtnScene::onOut(rt::MouseEvent& e) {
    if (auto* b = e.currentTargetAs<rt::MovieClip>()) b->gotoAndStop(1);
}

void NavigateBtnScene::onResize(rt::Event&) { initPositionResize(); }

void NavigateBtnScene::initPositionResize() {
    // Only a negative stage offset moves the top pair: with gameStageY -30 lift is 30, giving y 50
    // for the button and 108 for its label; with 30 or 0 lift is 0.
    const double lift = CommonNew::gameStageY() < 0 ? -CommonNew::gameStageY() : 0;
    upBtn->setY(20 + lift);
    upText->setY(78 + lift);
    // The bottom pair follows the height and ignores lift: a stage 600 high puts the button at 520
    // and its label at 505.
    downBtn->setY(CommonNew::gameStageHeight() - 80);
    downText->setY(CommonNew::gameStageHeight() - 95);
}

}  // namespace game::module::navigate
