/*
 * Runs the scene from which a player sends out a voyage of discovery, with or without a treasure
 * map, and sees the harbours it found. Startup asks for fresh data when the old is stale; changes
 * of the main record's scopes and harbours then fill the panel and redraw the markers. A press on
 * the discover button passes the map and cool-down checks before requestFun sends the voyage.
 * Found harbours are presented one by one, with _presenting and _panelTimer guarding the sequence.
 * The chosen map, _itemMapVO, is shared by the mode switch, the guide and the voyage, and reset
 * drops it.
 */
#include "game/module/discover/Discover.h"

#include <optional>
#include <unordered_set>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/controls/DiscoverController.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/ItemEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/HarborMapParts.h"
#include "game/module/world/NavigateManager.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/Ease.h"

namespace game::module::discover {

RT_DEFINE_CLASS(Discover, "game.module.discover.Discover") {
    c.implements<IDiscover>()
        .staticInstance()
        .var(u"discoverBtn", &Discover::discoverBtn)
        .var(u"cancelBtn", &Discover::cancelBtn)
        .var(u"harborName", &Discover::harborName)
        .var(u"supplyText", &Discover::supplyText)
        .var(u"cdTime", &Discover::cdTime)
        .var(u"selectMapTxt", &Discover::selectMapTxt)
        .var(u"detectionRateText", &Discover::detectionRateText);
}

namespace {

using common::Constants;
using common::lang;
using vo::main::CoolDownSimpleVO;

ui::Layout panelLayout() { return ui::Layout::of(Constants::UIC_DISCOVER(), u"discoverPanel"); }

rt::Ref<vo::main::MainVO> mainVO() { return model::MainModelLocator::getInstance()->main; }

// Null while there is no main record, so the callers test the result before they read an id or a
// title.
rt::Ref<vo::harbor::HarborSimpleVO> currentHarbor() {
    const auto main = mainVO();
    return main ? rt::as<vo::harbor::HarborSimpleVO>(main->harbor()) : nullptr;
}

bool featureShown(std::uint32_t feature) { return model::FeatureModelLocator::getInstance()->isShowFeature(feature); }

rt::Ref<utils::IHashMap> ownedMaps() {
    return model::ItemModelLocator::getInstance()->mapsItems->itemList->showList();
}

void checkGuide() {
    if (const auto guide = guide::GuideManager::getInstance()) guide->checkData();
}

// The static record of a found harbour; null without one or while the table cannot be read.
rt::Ref<vo::harbor::HarborSimpleVO> staticHarbor(const rt::Value& id) {
    // A failing table read is turned into null here, so onDiscoverNewHarbors skips that harbour
    // and goes on with the rest of the list.
    try {
        const auto table = common::StaticData::getInstance()->harborsStaticData();
        return table ? table->getValueByKey(rt::Value(rt::toUint32(id))).as<vo::harbor::HarborSimpleVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Returns the reference it was given, so an object can be made, named and assigned in one
// expression.
template <class T>
rt::Ref<T> named(const rt::Ref<T>& made, const char16_t* name) {
    made->setName(name);
    return made;
}

}  // namespace

Discover::Discover(Token) { setName(u"discover"); }

// The order matters: the group must exist before buildPanel puts the radio buttons into it, and
// the map and panel must exist before the bindings, listeners and first positioning use them.
void Discover::onCreated(Token) {
    // initMapHandler compares against this region and loads a sea picture only when the wanted one
    // differs, so the starting value stands for the picture the map is built with.
    _regionId = common::Common::MEDITERRANEAN_REGION_ID;
    mvc::control::FrontController::install<controls::DiscoverController>();
    group = rt::make<components::RadioButtonGroup>();
    buildMap();
    buildPanel();
    if (const auto main = mainVO()) {
        _bindings.setter(main, u"discoverScopesVO", this, &Discover::onDiscoverScopesUpdate);
        _bindings.setter(main, u"discoverHarborsVO", this, &Discover::onDiscoverHarborsUpdate);
    }
    displayMapRadio();
    _listeners.on(*panel, rt::MouseEvent::MOUSE_DOWN, this, &Discover::dragPanelHandel);
    _listeners.on(*panel, rt::MouseEvent::MOUSE_UP, this, &Discover::setPanelplaceHandle);
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Discover::onStageResize);
}

void Discover::buildMap() {
    display = named(world::worldMapView(), u"worldMap");
    utils::Initialization::init(display, this);
    display->setVisible(true);
    sailLayer = named(rt::make<rt::Sprite>(), u"sailLayer");
    // Added after the map's own children, so the markers lie above the sea picture.
    display->addChild(sailLayer);
}

// Makes the two clips first, then the layout's parts in two passes: display objects onto this
// screen, buttons and texts onto the panel. The radio buttons, the check box and the map box
// follow by hand.
void Discover::buildPanel() {
    using Kind = ui::Layout::Kind;
    const auto layout = panelLayout();
    panel = utils::Initialization::instanceOf<rt::MovieClip>(layout.key(u"view"));
    roundArea = utils::Initialization::instanceOf<rt::MovieClip>(ui::Layout::of(Constants::UIC_DISCOVER(), u"discoverArea").key(u"view"));
    layout.build(*this, *this, {Kind::DisplayObject});
    // An empty clip stands in when the layout gives no view, because the code from here on uses
    // the panel without a null test. The same holds for roundArea below.
    if (!panel) panel = rt::make<rt::MovieClip>();
    panel->setName(u"discoverPanel");
    addChild(panel);
    if (!roundArea) roundArea = rt::make<rt::MovieClip>();
    roundArea->setName(u"discoverArea");
    layout.build(*panel, *this, {Kind::Button, Kind::StaticText, Kind::Text});
    const auto& config = common::CommonNew::config();
    // Gives a null style when there is no configuration or the layout entry names no style, so the
    // radio buttons are still made.
    const auto style = [&](const char16_t* node) {
        const rt::String name = layout.entry(node).key(u"itemStyle");
        return config && !name.isEmpty() ? config->getStyle(name) : rt::Value(rt::null);
    };
    normalRaido = layout.place(rt::make<components::RadioButton>(style(u"normalRaido"), lang(u"110517")), u"normalRaido",
                               *panel, u"normalRaido");
    mapRaido = layout.place(rt::make<components::RadioButton>(style(u"mapRaido"), lang(u"110518")), u"mapRaido", *panel,
                            u"mapRaido");
    // radioGroupChanged tells the modes apart by comparing this value with "MAP", so the texts
    // here and there must agree.
    normalRaido->value = rt::Value(u"NORMAL");
    mapRaido->value = rt::Value(u"MAP");
    normalRaido->setGroup(group);
    mapRaido->setGroup(group);
    normalRaido->setSelected(true);
    // Attached after the first selection: radioGroupChanged uses the map box, its texts and the
    // check box, which are not built yet when NORMAL is selected above.
    _listeners.on(*group, events::core::ItemEvent::SELECTED, this, &Discover::radioGroupChanged);
    checkBox = layout.place(rt::make<components::CheckBox>(config ? config->getStyle(u"checkBox1") : rt::null, u""),
                            u"checkBox", *panel, u"checkBox");
    checkBox->setSelected(false);
    checkBox->setVisible(false);
    // The box is its layout's view: its art (the first child) is what the player taps.
    layout.viewInto(treasureMap, u"mapBox", *panel, u"treasureMap");
    selectMapTxt->setText(lang(u"110519"));
    // Both buttons listen for MOUSE_DOWN, the event that starts a drag of the panel. Their
    // handlers stop its propagation, so pressing a button does not also pick up the panel.
    _listeners.on(*discoverBtn, rt::MouseEvent::MOUSE_DOWN, this, &Discover::onDiscoverBtnClick);
    _listeners.on(*cancelBtn, rt::MouseEvent::MOUSE_DOWN, this, &Discover::cancelDiscover);
    _listeners.on(*treasureMap, rt::MouseEvent::CLICK, this, &Discover::treasureMapHandler);
    // The box and its texts show in MAP mode only.
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(treasureMap), rt::Ref<rt::DisplayObject>(detectionRateText),
          rt::Ref<rt::DisplayObject>(selectMapTxt)})
        part->setVisible(false);
}

bool Discover::inScene() const {
    const auto main = mainVO();
    return main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::DISCOVER);
}

// Run again at startup and on each scopes update, because the feature can open while this screen
// already exists.
void Discover::displayMapRadio() { mapRaido->setVisible(featureShown(feature::FeatureName::HARBOR_MAP)); }

void Discover::setPanelShow() {
    ++_panelShows;
    panel->setVisible(true);
}

void Discover::requestHarbors() {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<events::discover::DiscoverGetHarborsEvent>(true, true, false));
}

// Decides between asking for new data and showing what is already there. Centring comes first, so
// the map is in place without waiting for a reply.
void Discover::startup() {
    Module::startup();
    common::Common::ui()->startMapDrag(display);
    moveToCenter(true);
    const auto harbor = currentHarbor();
    const auto locator = model::MainModelLocator::getInstance();
    const std::uint32_t harborId = harbor ? harbor->harbor_id : 0;
    const std::uint32_t regionId = harbor ? harbor->region_id : 0;
    // Data is stale on the first visit, after a change of harbour, when a refresh was flagged,
    // while found harbours wait, or when the navigation shows another region. Last visit at
    // harbour 12 and now 15 means a request; 12 again with nothing else pending just restores the
    // panel.
    const bool stale = _currentHarborId == 0 || _currentHarborId != harborId || locator->needDiscoverRefurbish ||
                       (locator->discoverHarborList && locator->discoverHarborList->length() > 0) ||
                       navigate::NavigateBtnScene::region_id() != regionId;
    if (stale) {
        requestHarbors();
        // Without a current harbour this stores 0, which counts as stale, so the next startup asks
        // again.
        _currentHarborId = harborId;
        // Cleared once the request is out, so that switching to MAP mode does not send a second
        // one for the same flag.
        locator->needDiscoverRefurbish = false;
    } else {
        panel->setVisible(mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel);
    }
    displayMapRadio();
}

// Undoes what a visit left behind: drag, chosen map, tweens, pending panel and presentation state.
void Discover::reset() {
    Module::reset();
    // The set holds for one visit, so each region may be asked again on the next one.
    _regionsAsked.clear();
    common::Common::ui()->stopMapDrag(display);
    _isceten = false;
    clearMap();
    // clearMap resets the controls; the chosen map is dropped separately here.
    _itemMapVO = nullptr;
    killTweens();
    // Leaving the scene drops a new-harbour panel still to open; its harbour, not seen, waits
    // first in the list for the next visit.
    if (_panelTimer) {
        // onDiscoverNewHarbors took this id off the list when the presentation began. Putting it
        // back also leaves the list non-empty, which makes the next startup request fresh data.
        if (const auto& list = model::MainModelLocator::getInstance()->discoverHarborList)
            list->unshift(rt::Value(_presentedId));
    }
    // Cancelled after the test above, which needs the timer's id to know that the panel has not
    // opened yet.
    _timers.cancel(_panelTimer);
    _panelTimer = 0;
    // Left true, this would make onDiscoverNewHarbors return at once on the next visit.
    _presenting = false;
    panel->setVisible(false);
    // The panel is hidden with the scene, but the flag is set so that the next startup or harbour
    // update shows it again.
    mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = true;
    moveToCenter(false);
}

// The marker tweens repeat without end (repeat -1), so they run until they are killed here, on
// leaving the scene or before the next harbour is presented.
void Discover::killTweens() {
    for (auto* tween : {&_yoyoTweenMaxGl, &_yoyoTweenMaxCl, &_yoyoTweenMaxUD}) {
        tween->kill();
        *tween = nullptr;
    }
}

void Discover::onStageResize(rt::Event& e) { initPositionResize(&e); }

// The event is not used, which lets loadMapComplete and onCreated run the same layout without one.
void Discover::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    parts->push(rt::Value(rt::Ref<rt::Object>(display)));
    parts->push(rt::Value(rt::Ref<rt::Object>(sailLayer)));
    parts->push(rt::Value(rt::Ref<rt::Object>(panel)));
    common::UIPositionManager::getInstance()->initDiscoverHandler(parts);
    // The drag is set up again after the parts have been repositioned, but not for a scene the
    // player is not in.
    if (inScene())
        common::Common::ui()->startMapDrag(display);
    moveToCenter(false);
    if (common::AppConfig::isApp()) {
        const double g = common::AppConfig::guss();
        // The scale is set before the position because width and height are read afterwards. On a
        // 960 by 640 stage, a panel measuring 400 by 200 once scaled goes to x = (960 - 400) / 2 =
        // 280 and y = 640 - 200 - 5 = 435.
        panel->setScaleX(g);
        panel->setScaleY(g);
        panel->setX((common::AppConfig::APP_STAGE_WIDTH() - panel->width()) / 2);
        panel->setY(common::AppConfig::APP_STAGE_HEIGHT() - panel->height() - 5);
    }
    common::AppManager::getInstance()->initSceneIncreaseHandler(display);
}

// Fills the panel from the scope rows and, when _showMap is set and the map feature is open, goes
// straight on to the choice of a map.
void Discover::onDiscoverScopesUpdate(const rt::Value& value) {
    addChild(panel);
    if (const auto harbor = currentHarbor()) world::showName(*harborName, harbor->title);
    if (const auto scopes = value.as<vo::discover::DiscoverScopesVO>())
        for (const rt::Value& entry : scopes->scopes->items()) {
            const auto item = entry.as<vo::discover::DiscoverScopeItemVO>();
            // Rows of other scopes are passed over. If no row matches, the supply and time texts
            // and _slectScope keep their earlier values.
            if (!item || item->scope != SCOPE) continue;
            supplyText->setText(rt::numberToString(item->need_supplies));
            cdTime->setText(item->cooldown);
            // Kept for requestFun, which sends it with the voyage.
            _slectScope = item->scope;
        }
    treasureMap->setButtonMode(true);
    roundArea->gotoAndPlay(30);
    displayMapRadio();
    if (_showMap && featureShown(feature::FeatureName::HARBOR_MAP)) {
        // The mode is switched before the window opens, so the map box and its texts are already
        // showing when a map is picked.
        mapRaido->setSelected(true);
        openTreasureMaps();
    }
    checkGuide();
}

// Shows or hides the map controls with the mode. Leaving MAP mode also drops the chosen map and
// its picture, so a voyage sent in NORMAL mode carries no map id.
void Discover::radioGroupChanged(rt::Event&) {
    const bool mapMode = rt::toString(group->selectedValue()) == u"MAP";
    treasureMap->setVisible(mapMode);
    detectionRateText->setVisible(mapMode);
    selectMapTxt->setVisible(mapMode);
    if (!mapMode) {
        detectionRateText->setText(u"");
        _itemMapVO = nullptr;
        clearMapPicture();
        checkBox->setVisible(false);
        checkBox->setLabel(u"");
    } else if (model::MainModelLocator::getInstance()->needDiscoverRefurbish) {
        // Entering MAP mode uses up a pending refresh flag in the same way as startup does, with
        // one request.
        requestHarbors();
        model::MainModelLocator::getInstance()->needDiscoverRefurbish = false;
    }
    checkGuide();
}

void Discover::treasureMapHandler(rt::MouseEvent&) { openTreasureMaps(); }

// The player's choice comes back through setTreasureMap, which also accepts null for no map.
void Discover::openTreasureMaps() {
    TreasureMapWindow::show(rt::Value(ownedMaps()), rt::weakly(this, &Discover::setTreasureMap));
    guide::GuideDiscoverManager::getInstance()->hideDiscoverGuide();
}

// Index 1 is removed until a single child is left, so the art at index 0 stays. With three
// children the loop runs twice; with one or none it does nothing.
void Discover::clearMapPicture() {
    while (treasureMap->numChildren() >= 2) treasureMap->removeChildAt(1);
}

// Takes over the map picked in the window. Null means no map, which drops the old choice and puts
// the controls back to NORMAL.
void Discover::setTreasureMap(const rt::Ref<vo::item::ItemMapVO>& map) {
    if (!map) {
        _itemMapVO = nullptr;
        clearMap();
        return;
    }
    checkBox->setVisible(true);
    _itemMapVO = map;
    // The earlier picture goes first, so the box holds one map picture at a time.
    clearMapPicture();
    auto picture = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    picture->setName(u"mapPicture");
    picture->setX(3);
    picture->setY(2.5);
    picture->loadElement(utils::ImgUrlUtil::getGoodPic(map->name));
    treasureMap->addChild(picture);
    // A map with probability 60 shows the label text followed by "60%".
    detectionRateText->setText(lang(u"110512") + rt::numberToString(map->probability) + u"%");
    // At 100 the find is already certain, so the offer to pay certain_price for it is hidden.
    // Below 100 the price is put into the box's label.
    if (map->probability == 100) {
        checkBox->setVisible(false);
    } else {
        checkBox->setVisible(true);
        checkBox->setLabel(utils::StringUtil::substitute(lang(u"110513"), std::vector<rt::Value>{rt::Value(map->certain_price)}));
    }
    checkGuide();
}

// Puts the controls back to NORMAL without itself nulling _itemMapVO, which is why setTreasureMap
// and reset do that on their own.
void Discover::clearMap() {
    normalRaido->setSelected(true);
    clearMapPicture();
    roundArea->gotoAndPlay(1);
    checkBox->setSelected(false);
    checkBox->setVisible(false);
    checkBox->setLabel(u"");
}

// False for a missing or empty list. Entries that are not maps are skipped, and the first
// available map ends the search.
bool Discover::checkHasAvailableMap() const {
    const auto maps = ownedMaps();
    if (!maps) return false;
    for (std::int32_t i = 0; i < maps->length(); ++i)
        if (const auto map = maps->getValueByIndex(i).as<vo::item::ItemMapVO>(); map && map->available) return true;
    return false;
}

// Points the guide's arrow at the next thing to press. The point travels through guideOperate; the
// return value is null on each path, so callers cannot use it as a position.
rt::Ref<rt::Point> Discover::getDiscoverBtnPoint() {
    const auto guide = guide::GuideManager::getInstance();
    if (!guide) return nullptr;
    if (!panel->visible()) {
        const auto& ui = common::Common::ui();
        const auto hud = ui->iGameUI();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        // With the discovery panel hidden there is no button to point at, so the map button of the
        // bottom bar is used, or null when there is no bar.
        guide->guideOperate(bar ? bar->getMapBtnPoint(true) : nullptr, u"040209", 3, 2);
        return nullptr;
    }
    const double g = common::AppConfig::guss();
    const auto at = [&](double x, double y, const char16_t* text) {
        // Takes coordinates local to this screen and converts them to stage coordinates for the
        // guide.
        guide->guideOperate(rt::make<rt::Point>(localToGlobal(rt::Point(x, y))), text, 3, 2);
    };
    const auto sailButton = [&] {
        // The button's place is local to the panel, so it is multiplied by the scale and moved by
        // the panel's position. With the panel at x 100, a button at x 40 and 60 wide, and scale
        // 2, x is 100 + 80 + 60 - 4 = 236.
        at(panel->x() + discoverBtn->x() * g + discoverBtn->width() * g / 2 - 4, discoverBtn->y() * g + panel->y(),
           u"040209");
    };
    const auto maps = ownedMaps();
    // The sail button is the next step when there is nothing to choose: no maps, one chosen
    // already, or none available. Otherwise the guide leads to the map box in MAP mode, or first
    // to the MAP radio button if the feature is open.
    if (!maps || maps->length() == 0 || _itemMapVO || !checkHasAvailableMap()) {
        sailButton();
    } else if (mapRaido->selected()) {
        at(treasureMap->x() * g + treasureMap->width() * g / 2 + panel->x() - 4, treasureMap->y() * g + panel->y(),
           u"040260");
    } else if (featureShown(feature::FeatureName::HARBOR_MAP)) {
        at(mapRaido->x() * g + panel->x() + 5, mapRaido->y() * g + panel->y(), u"040259");
    } else {
        sailButton();
    }
    return nullptr;
}

void Discover::guideDiscover() {
    const auto main = mainVO();
    const auto guide = guide::GuideManager::getInstance();
    // The arrow is shown just in this scene and with no window open, since a window could cover
    // what it points at.
    if (!main || !guide || !inScene() || !main->nowWindow().isNullish()) return;
    const auto& target = guide->currentGuideTarget();
    // A target that names a tab is not meant for this screen. The target keeps its scene as text,
    // so the scene number is turned into text for the comparison.
    if (!target || !target->tab.isEmpty() ||
        target->scene != rt::numberToString(static_cast<std::int32_t>(common::SceneName::DISCOVER)))
        return;
    getDiscoverBtnPoint();
}

// Three steps stand before a voyage: an uncertain map, MAP mode without a map, and the cool-down.
// Either of the first two ends the handler with a panel or an alert, and nothing is sent from
// here.
void Discover::onDiscoverBtnClick(rt::MouseEvent& e) {
    e.stopImmediatePropagation();
    // With probability 60 and the box not ticked, the panel opens; with the box ticked, or at
    // probability 100, the press goes on.
    if (!checkBox->selected() && _itemMapVO && _itemMapVO->probability < 100) {
        gameUI::TreasureMapCertainPanel::showPanel(rt::Value(_itemMapVO));
        return;
    }
    if (mapRaido->selected() && !_itemMapVO) {
        using components::Alert;
        // The labels are shared by the alerts, so they are set before the flags are made from
        // them, and the close handler resets them.
        Alert::OK() = lang(u"110425");
        Alert::CANCEL() = lang(u"110206");
        Alert::show(lang(u"110521"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, [](events::core::CloseEvent&) { Alert::resetLabel(); },
                    true, 0, u"alert3");
        return;
    }
    const auto locator = model::MainModelLocator::getInstance();
    // A missing discovery record is replaced by an empty one, so the cool-down check and the queue
    // lookup below both have one to read.
    if (!locator->coolDown->discover()) locator->coolDown->discover(rt::make<CoolDownSimpleVO>());
    const auto record = locator->coolDown->discover();
    // The voyage is sent from requestFun, which is handed over as the callback and receives the
    // check's autoCD answer.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"110505"), record, gameUI::cdList::DiscoverCD::LEFT_TIME(),
                                                       CoolDownSimpleVO::DISCOVER_TYPE, vo::main::firstQueueOrdinal(record),
                                                       rt::weakly(this, &Discover::requestFun), true);
}

// Sends the voyage with the scope kept from the last scopes update.
void Discover::requestFun(bool autoCD) {
    _isceten = checkBox->selected();
    const auto& funnel = utils::GoogleGuideManager::getInstance();
    funnel->roleOperateInDiscoverTask(feature::FeatureViewKey::DISCOVER_CLICK_BUTTON);
    using events::discover::DiscoverSailEvent;
    // The certain-find choice counts just with a map. Without one the event carries an empty item
    // id and false, whatever the check box says.
    const auto voyage = _itemMapVO ? rt::make<DiscoverSailEvent>(_slectScope, autoCD, _itemMapVO->role_item_id, _isceten)
                                   : rt::make<DiscoverSailEvent>(_slectScope, autoCD, u"", false);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_DISCOVER, voyage);
    // A voyage on the guide's discovery task completes that funnel.
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (target && target->id == static_cast<std::int32_t>(utils::GoogleGuideManager::DISCOVER_TASK_ID) &&
        target->scene == rt::numberToString(static_cast<std::int32_t>(common::SceneName::DISCOVER)))
        funnel->setDiscoverTask(true);
}

void Discover::cancelDiscover(rt::MouseEvent& e) {
    e.stopImmediatePropagation();
    // The controls go back to NORMAL before the main harbour is shown, so the cancelled choice is
    // not displayed again.
    clearMap();
    mainHarbor::showMainHarbor();
}

void Discover::dragPanelHandel(rt::MouseEvent&) { panel->startDrag(); }

void Discover::setPanelplaceHandle(rt::MouseEvent&) { panel->stopDrag(); }

// ---- the harbour map ----

void Discover::onDiscoverHarborsUpdate(const rt::Value& value) {
    // Starts loading another sea picture if the region changed. The markers below do not wait for
    // it, as loadMapComplete slides the picture in beneath their layer.
    initMapHandler();
    panel->setVisible(mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel);
    // The markers are rebuilt from nothing on each update, so none is left over from the region
    // shown before.
    sailLayer->removeChildren();
    const auto harbors = value.as<vo::discover::DiscoverHarborsVO>();
    const auto current = currentHarbor();
    const auto bossBattle = model::BossModelLocator::getInstance()->bossBattleVO;
    const rt::Ref<vo::boss::BossVO> boss = bossBattle ? bossBattle->bossVO() : nullptr;
    const auto navigateManager = world::NavigateManager::getInstance();
    // One marker per harbour, from its first row (as the harbour lookup finds it); a harbour the
    // map has no point for has none.
    std::unordered_set<std::uint32_t> drawn;
    if (harbors && harbors->harbors)
        for (const rt::Value& entry : harbors->harbors->items()) {
            const auto harbor = entry.as<vo::discover::DiscoverSimpleHarborVO>();
            // insert reports false for an id already in the set: rows for harbours 7, 9 and 7 give
            // two markers, the second row for 7 being skipped.
            if (!harbor || !drawn.insert(harbor->harbor_id).second) continue;
            const auto point = navigateManager->getHarborPoint(harbor->harbor_id);
            if (!point) {
                // The harbour is noted and passed over, so one without a map point does not keep
                // the others from being drawn.
                _unplaced.note(this, u"no map point for the harbour", harbor->harbor_id);
                continue;
            }
            auto marker = world::harborPointView();
            // onDiscoverNewHarbors finds a marker by this name, for example "portIcon7", so both
            // places must build it alike.
            marker->setName(rt::String(u"portIcon") + rt::numberToString(harbor->harbor_id));
            sailLayer->addChild(marker);
            // There is one roundArea, which moves to the marker of the current harbour. Index 0
            // puts it beneath the marker's own art.
            if (current && current->harbor_id == harbor->harbor_id) marker->addChildAt(roundArea, 0);
            world::showName(*world::postName(*marker), harbor->title);
            marker->setX(point->x + 8);
            marker->setY(point->y + 12);
            // Mouse events then target the marker as a whole, not the text or art inside it.
            marker->setMouseChildren(false);
            // The boss's harbour has its marker hidden, not left out, so a lookup by name still
            // finds it.
            if (boss && boss->harbor_id == harbor->harbor_id)
                marker->setVisible(false);
        }
    moveToCenter(true);
    // Runs after the loop because it presents a harbour by its marker, which must already be on
    // the layer.
    onDiscoverNewHarbors();
    checkGuide();
}

void Discover::initMapHandler() {
    const std::uint32_t wanted = navigate::NavigateBtnScene::region_id();
    // The region's picture is already in place, so nothing is loaded. This is the usual case when
    // harbours are updated within one region.
    if (_regionId == wanted) return;
    const auto& res = common::CommonNew::res();
    if (!res) return;
    const rt::String url = utils::ImgUrlUtil::getSeaImage(rt::numberToString(wanted));
    // The address serves as the resource's key as well, and loadMapComplete fetches the image by
    // that same key.
    res->addRes(url, url, Constants::RES_TYPE_IMG, common::CommonNew::coreVer());
    common::Common::ui()->showLoadBar();
    res->load(rt::weakly(this, [this, url] { loadMapComplete(url); }));
}

void Discover::loadMapComplete(const rt::String& url) {
    // From here on initMapHandler treats this region as loaded and does not request its picture
    // again.
    _regionId = navigate::NavigateBtnScene::region_id();
    common::Common::ui()->hideLoadBar();
    // The old picture lies under the marker layer.
    if (display->numChildren() > 0 && display->getChildAt(0) != sailLayer) display->removeChildAt(0);
    const auto& res = common::CommonNew::res();
    if (auto picture = res ? res->getImage(url) : nullptr) {
        picture->setName(u"seaPicture");
        display->addChildAt(picture, 0);
    }
    // Adding the layer again puts it on top, above the picture just inserted.
    display->addChild(sailLayer);
    // Positions and drag are worked out again with the new picture in place.
    initPositionResize();
}

// Moves the map so that the current harbour comes into view. With true it acts just inside the
// discovery scene; false, used by resize and reset, skips that test.
void Discover::moveToCenter(bool sceneCondition) {
    if (sceneCondition && !inScene()) return;
    const auto harbor = currentHarbor();
    // There is nothing to centre on without a harbour or with harbour id 0, so the map stays where
    // it is. It also stays when no point is found below.
    if (!harbor || harbor->harbor_id == 0 || !sailLayer) return;
    if (const auto point =
            world::NavigateManager::getInstance()->getHarborMovePointInSmallWorld(harbor->harbor_id, rt::Value(display))) {
        display->setX(point->x);
        display->setY(point->y);
    }
}

// One found harbour at a time: the first of the region shown whose marker is on the map; without
// one, the list of the first found harbour's region not yet asked for this visit (its reply
// redraws the map there and comes back here). The rest wait for the player to close the
// presented harbour's panel; a harbour without a static record or marker stays in the list.
void Discover::onDiscoverNewHarbors() {
    // _presenting works as a lock: a harbour update that arrives during a presentation redraws the
    // markers but does not start a second one.
    if (!inScene() || _presenting) return;
    const auto list = model::MainModelLocator::getInstance()->discoverHarborList;
    if (!list) return;
    const std::uint32_t shown = navigate::NavigateBtnScene::region_id();
    std::optional<std::uint32_t> elsewhere;
    // With the list 7, 9 and region 1 shown, 7 lying in region 2 and 9 in region 1 with a marker:
    // the pass notes region 2, goes on and presents 9. Region 2 is asked for in a later pass that
    // finds nothing to present here.
    for (std::size_t i = 0; i < list->length(); ++i) {
        const std::uint32_t id = rt::toUint32(list->get(i));
        const auto record = staticHarbor(rt::Value(id));
        if (!record) continue;
        if (record->region_id != shown) {
            // Keeps the first region not yet asked for; later ones wait for another pass.
            if (!elsewhere && !_regionsAsked.contains(record->region_id)) elsewhere = record->region_id;
            continue;
        }
        if (const auto marker = sailLayer->getChildByName(rt::String(u"portIcon") + rt::numberToString(id))) {
            // The harbour leaves the list, however many times the voyage named it.
            for (std::size_t j = list->length(); j-- > i;)
                if (rt::toUint32(list->get(j)) == id) list->splice(static_cast<double>(j), 1);
            // One harbour per pass: onNewHarborPanelClosed calls this method again for the next.
            newHarborTweenHandler(marker, record, id);
            return;
        }
    }
    if (!elsewhere) return;
    // Recorded before the request goes out. If the reply brings no marker for the harbour, the
    // region is not asked for again, which would otherwise repeat without end.
    _regionsAsked.insert(*elsewhere);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::discover::NavigateGetHarborsEvent>(true, *elsewhere));
}

// Starts one presentation: the marker is animated at once and the panel follows after
// NEW_HARBOR_PANEL_DELAY.
void Discover::newHarborTweenHandler(const rt::Ref<rt::DisplayObject>& marker,
                                     const rt::Ref<vo::harbor::HarborSimpleVO>& record, std::uint32_t id) {
    _presenting = true;
    // The id is off the list by now, so reset needs this copy to put it back if the player leaves
    // before the panel opens.
    _presentedId = id;
    DiscoverNewHarborPanel::setNewHarbor(rt::Value(record));
    // The previous harbour's endless tweens must stop before their handles are overwritten below,
    // or nothing could kill them any more.
    killTweens();
    using rt::tween::TweenMax;
    _yoyoTweenMaxGl =
        TweenMax::to(marker, 1, {{u"glowFilter", rt::Value(utils::glow::attentionVars(1))}, {u"yoyo", true}, {u"repeat", -1}});
    _yoyoTweenMaxCl =
        TweenMax::to(marker, 1, {{u"tint", 0x33CC00}, {u"tintAmount", 0.5}, {u"yoyo", true}, {u"repeat", -1}});
    // The marker bobs: from y 200 it rises to 195 and comes back, again and again, with x
    // unchanged.
    _yoyoTweenMaxUD = TweenMax::to(marker, 1,
                                   {{u"x", marker->x()},
                                    {u"y", marker->y() - 5},
                                    {u"yoyo", true},
                                    {u"repeat", -1},
                                    {u"ease", rt::tween::Sine::easeIn}});
    _timers.cancel(_panelTimer);
    _panelTimer = _timers.after(NEW_HARBOR_PANEL_DELAY, this, [this, record] {
        // Zero says that the panel is no longer pending: reset then does not put the harbour back,
        // and onNewHarborPanelClosed accepts the close.
        _panelTimer = 0;
        // The close listener is added once for each panel instance. Adding it for each harbour
        // would run the close handler several times for one close.
        if (const auto shown = DiscoverNewHarborPanel::getInstance(); shown != _newHarborPanel) {
            _newHarborPanel = shown;
            _listeners.on(*shown, rt::Event::CLOSE, this, &Discover::onNewHarborPanelClosed);
        }
        DiscoverNewHarborPanel::showPanel(rt::Value(record));
    });
    // Hidden at once, without waiting for the delay, so the map is clear while the marker is
    // animated.
    hidePanel();
}

void Discover::onNewHarborPanelClosed(rt::Event&) {
    // A close counts just for a panel that has been opened for the current presentation, not while
    // none is running or its timer is still pending.
    if (!_presenting || _panelTimer) return;
    // Cleared before the next pass, since onDiscoverNewHarbors returns at once while it is true.
    _presenting = false;
    // The panel's way to the harbour leaves the scene: the rest wait for the next visit.
    if (common::Common::IS_GO_TO_NEW_HARBOR()) return;
    onDiscoverNewHarbors();
    // True again means that the call above found another harbour to present, so the discovery
    // panel stays hidden.
    if (_presenting) return;
    // The last find presented: the discovery panel comes back, so the player can sail again
    // from the scene.
    mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = true;
    // The flag set above keeps the panel visible through the next harbour update, which takes the
    // visibility from it.
    panel->setVisible(true);
}

// Leaves isShowDiscoverSmallPanel alone, so hiding the panel for a presentation does not change
// what a later harbour update will show.
void Discover::hidePanel() { panel->setVisible(false); }

}  // namespace game::module::discover
