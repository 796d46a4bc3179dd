/*
 * Builds the town scene once and refills it when the harbour changes. onCreated() runs init(),
 * which makes the layer, the waves, the bird and the building layer and notes their starting
 * coordinates. startShow() compares the harbour's id with the last one built and, on a difference,
 * empties the layer, picks the background and restacks the kept parts. The noted coordinates go to
 * the position manager on each layout pass. The module hooks start and stop the dragging of the
 * same layer.
 */
#include "game/module/mainCity/MainCity.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/controls/MainCityController.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/mainCity/BuildingInfo.h"
#include "game/mvc/control/FrontController.h"
#include "game/utils/FirstJoinManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"

namespace game::module::mainCity {

using common::Common;
using common::CommonNew;
using common::Constants;
using utils::Initialization;
using utils::Log;

RT_DEFINE_CLASS(MainCity, "game.module.mainCity.MainCity") { c.implements<IMainCity>().staticInstance(); }

namespace {

rt::Ref<rt::XML> cityElement(const char16_t* name) {
    const auto& doc = Constants::UIC_MAIN_CITY();
    auto list = doc ? doc->elements(name) : nullptr;
    return list && !list->empty() ? list->at(0) : nullptr;
}

// The element's "view" class, dressed by its "property" and added to parent.
rt::Ref<rt::MovieClip> part(const char16_t* element, const char16_t* name, rt::DisplayObjectContainer& parent) {
    // A missing element or class gives an empty clip instead of null, so init() can size and place
    // the parts without testing them.
    const auto node = cityElement(element);
    auto clip = node ? rt::as<rt::MovieClip>(Initialization::getInstance(node->attribute(u"view"))) : nullptr;
    if (!clip) clip = rt::make<rt::MovieClip>();
    clip->setName(name);
    Initialization::init(clip, &parent, rt::null, node ? node->attribute(u"property") : rt::String(u""));
    return clip;
}

}  // namespace

MainCity::MainCity(Token) {}

void MainCity::onCreated(Token) { init(); }

// Tests ASCII characters only: "town_2" passes, while "a.b" fails on the dot and an empty or null
// name fails at once.
bool MainCity::isSafeTemplate(const rt::String& templete) {
    if (templete.isNull() || templete.isEmpty()) return false;
    for (char16_t c : templete.view())
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    return true;
}

void MainCity::init() {
    setName(u"mainCity");
    mvc::control::FrontController::install<controls::MainCityController>();
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    Initialization::init(_bgLayer, this);
    _waves = part(u"waves", u"waves", *_bgLayer);
    _bird = part(u"bird", u"bird", *_bgLayer);
    _bird->setHeight(50);
    _bird->setWidth(300);
    // The building layer is made empty here; startShow() fills it through review() when there is a
    // harbour.
    _buildingInfo = rt::make<BuildingInfo>();
    _buildingInfo->setName(u"buildingInfo");
    _bgLayer->addChild(_buildingInfo);
    _buildingInfo->show();
    _main = model::MainModelLocator::getInstance()->main;
    if (const auto hud = Common::ui()->iGameUI())
        if (const auto sea = hud->seaBg()) sea->setPaused(true);
    // Read after part() has applied the layout and before the first initPositionResize(), so these
    // are the layout's own values and not moved ones. The cast drops the fraction, 12.7 becoming
    // 12.
    wavesInitY = static_cast<std::int32_t>(_waves->y());
    birdInitX = static_cast<std::int32_t>(_bird->x());
    birdInitY = static_cast<std::int32_t>(_bird->y());
    // In the app build this stops both clips and hides the bird; elsewhere it returns at once and
    // they keep playing.
    stopAnimations();
    initPositionResize();
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

void MainCity::stopAnimations() {
    if (!common::AppConfig::isApp()) return;
    _waves->gotoAndStop(1);
    _bird->gotoAndStop(1);
    _bird->setVisible(false);
}

void MainCity::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    // The entries carry no names, so their order is the contract with the handler: building layer,
    // waves, bird, whole layer, then the three starting coordinates.
    for (const rt::Value& v : {rt::Value(_buildingInfo), rt::Value(_waves), rt::Value(_bird), rt::Value(_bgLayer),
                               rt::Value(wavesInitY), rt::Value(birdInitX), rt::Value(birdInitY)})
        parts->push(v);
    common::UIPositionManager::getInstance()->initMainCityHandler(parts);
    // A resize also arrives while another scene is shown; the test keeps it from starting the
    // city's drag there.
    if (_main && _main->nowScene() == static_cast<std::int32_t>(common::SceneName::MAIN_CITY))
        Common::ui()->startMapDrag(_bgLayer);
}

void MainCity::startShow() {
    Module::startShow();
    const auto& harbor = _main->harbor();
    // A null harbour changes nothing, and an equal id skips the rebuild. _currentHarborId starts
    // at 0, so the first harbour with another id builds the town.
    if (harbor && _currentHarborId != harbor->harbor_id) {
        _bgLayer->removeChildren();
        // Cleared before the choice below, so a harbour without a usable background does not keep
        // a reference to the last one's.
        _background = nullptr;
        const rt::String style = harbor->template_;
        const auto apps = cityElement(u"mainCityApp");
        // The template is checked before it is used as an attribute name. Each failing branch only
        // leaves out the background; the waves, the bird and the buildings are still added.
        if (!isSafeTemplate(style)) {
            Log::print(this, u"no town background for the template", style);
        } else if (!apps || apps->attribute(style).isEmpty()) {
            Log::print(this, u"no town background named for", style);
        } else if (auto bg = rt::as<rt::DisplayObject>(Initialization::getInstance(apps->attribute(style)))) {
            bg->setName(u"background");
            bg->setVisible(true);
            _bgLayer->addChild(bg);
            _background = bg;
        }
        // removeChildren() took these off the layer, but the members keep them alive. The order of
        // adding is the order of drawing, from the waves up to the buildings.
        _bgLayer->addChild(_waves);
        _bgLayer->addChild(_bird);
        _bgLayer->addChild(_buildingInfo);
        stopAnimations();
        initPositionResize();
        _currentHarborId = harbor->harbor_id;
        // Makes the buildings afresh, because each reads its place and skin for the harbour's
        // template in its constructor.
        _buildingInfo->review();
        // Puts the background at the bottom once everything else is in place, so it cannot cover
        // the waves or the buildings.
        if (_background) _bgLayer->setChildIndex(_background, 0);
    }
    // Runs on every showing, also when the town was kept.
    common::AppManager::getInstance()->initSceneIncreaseHandler(_bgLayer);
}

void MainCity::onShowComplete() {
    // Lets the first-join step and the startup notice run only on the first completed showing. The
    // flag is set before the calls, so a showing completed during them does not repeat them.
    if (_isInit) return;
    _isInit = true;
    utils::FirstJoinManager::getInstance()->firstJoinDo();
    common::AppManager::getInstance()->startupNotifyApp();
}

void MainCity::startup() {
    Module::startup();
    // The counterpart of the stop in reset(); both must name the same layer.
    Common::ui()->startMapDrag(_bgLayer);
}

void MainCity::reset() {
    Module::reset();
    Common::ui()->stopMapDrag(_bgLayer);
}

rt::Ref<rt::Point> MainCity::getBuildingPointById(std::uint32_t id) {
    // Null as well when the building layer has not been made yet, so callers have one case to
    // test.
    return _buildingInfo ? _buildingInfo->getBuildingPointById(id) : nullptr;
}

}  // namespace game::module::mainCity
