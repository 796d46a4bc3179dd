/*
 * Runs the sea chart: it lays the controls over the shared world map and keeps them in step with
 * the map's zooms and the fleet's voyage. init builds the parts once; initBigMap stores how the
 * next opening should look, startup applies it and reset winds the chart down. The map reports
 * zooms and moves as events, and their handlers switch the buttons, clouds, tip and panels. Two
 * flags must be kept apart: _isBig is the view the chart was opened with, isBigMap the view last
 * settled. initZoomHandler reads isBigMap, so the flag has to be set before it runs.
 */
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateHelpers.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyRandom.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/controls/NavigateController.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/Initialization.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/navigate/NavigateUIPositionVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"

namespace game::module::navigate {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using common::Constants;
using common::SceneName;
using rt::tween::TweenLite;
using rt::tween::TweenMax;
using utils::Initialization;
using world::NavigateManager;
using world::WorldManager;
using namespace navigatehelpers;

// The three variables are registered so that the tip's layout can fill them by name; init uses
// hotSpritbg straight after that build.
RT_DEFINE_CLASS(Navigate, "game.module.navigate.Navigate") {
    c.implements<INavigate>()
        .staticInstance()
        .var(u"hotSpritbg", &Navigate::hotSpritbg)
        .var(u"hotMc", &Navigate::hotMc)
        .var(u"harborHotTxt", &Navigate::harborHotTxt);
}

namespace navigatehelpers {

const rt::Ref<WorldManager>& world() { return WorldManager::getInstance(); }

rt::Ref<vo::harbor::HarborSimpleVO> currentHarbor(const rt::Ref<vo::main::MainVO>& main) {
    return main ? main->harbor() : nullptr;
}

// The entry of a layout document named name: its element of that name, else its display object
// of that name.
ui::Layout namedEntry(const rt::Ref<rt::XML>& document, const rt::String& name) {
    // A null document and a missing entry both give an empty Layout, which the callers use without
    // testing it.
    if (!document) return {};
    if (auto own = document->elements(name); own && own->length() > 0) return ui::Layout(own->at(0));
    auto objects = document->elements(utils::SimpleUIUtil::DISPLAY_OBJECT);
    auto named = objects ? objects->filterAttribute(u"name", name) : nullptr;
    return named && named->length() > 0 ? ui::Layout(named->at(0)) : ui::Layout{};
}

// A view missing from the library is replaced by an empty sprite, so the result is not null and
// init can dereference the zoom buttons to attach their listeners.
rt::Ref<rt::DisplayObject> viewOf(const ui::Layout& entry, rt::DisplayObjectContainer* parent, const rt::String& name) {
    rt::Ref<rt::DisplayObject> view = rt::as<rt::DisplayObject>(Initialization::getInstance(entry.key(u"view")));
    if (!view) view = rt::make<rt::Sprite>();
    view->setName(name);
    Initialization::init(view, parent, rt::null, entry.property());
    return view;
}

}  // namespace navigatehelpers

Navigate::Navigate(Token) {
    setName(u"navigate");
    harborarr = rt::make<rt::Array>();
}

void Navigate::onCreated(Token) { init(); }

// The clouds' drift and the buttons' and tip's tweens stop with the chart.
Navigate::~Navigate() {
    // A zoom button's picture may be missing from the library.
    for (const auto& t : {_zoomInBtn, _zoomOutBtn})
        if (t) TweenMax::killTweensOf(t);
    TweenMax::killTweensOf(harborHot);
}

// ---------------------------------------------------------------------------------------------
// Construction, opening, closing

void Navigate::init() {
    mvc::control::FrontController::install<controls::NavigateController>();
    const auto navigateDoc = Constants::UIC_NAVIGATE();
    const auto harbourDoc = Constants::UIC_MAIN_HARBOR();

    // Later children are drawn over earlier ones, so the layer with the world map goes in first
    // and the tip, buttons and panels lie above it.
    _worldLayer = rt::make<rt::Sprite>();
    _worldLayer->setName(u"worldLayer");
    Initialization::init(_worldLayer, this);
    world()->setName(u"worldManager");
    _worldLayer->addChild(world());

    const ui::Layout tip = namedEntry(navigateDoc, u"harborPopulerTip");
    harborHot = rt::make<rt::Sprite>();
    harborHot->setName(u"harborHot");
    Initialization::init(harborHot, this, rt::null, tip.property());
    tip.build(*harborHot, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    harborHotLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    harborHotLoader->setName(u"harborHotLoader");
    Initialization::init(harborHotLoader, harborHot.get(), rt::null, tip.entry(u"imgLoader").property());
    harborHotLoader->setAlpha(0.5);
    hotSpritbg->setAlpha(0.5);

    _main = model::MainModelLocator::getInstance()->main;
    // Kept unbound except between the end of startup and reset, so changes of this value reach the
    // chart only while it is open. The champion binding below follows the same pattern, whereas
    // the one for discoverHarborsVO stays bound while the chart is closed.
    populerBind = _bindings.setter(_main, u"currentWorldGameSimpleVO", this, &Navigate::onWorldGameChange);
    populerBind->unbind();
    _bindings.setter(_main, u"discoverHarborsVO", this, &Navigate::onDiscoverHarborsUpdate);
    onChampionChangeBind = _bindings.setter(_main, u"champion", this, &Navigate::onChampionChange);

    _zoomInBtn = viewOf(namedEntry(harbourDoc, u"zoomInBtn"), this, u"zoomInBtn");
    _zoomOutBtn = viewOf(namedEntry(harbourDoc, u"zoomOutBtn"), this, u"zoomOutBtn");
    for (const auto& btn : {_zoomInBtn, _zoomOutBtn}) {
        // The view may be a display object other than a sprite, and only a sprite has a button
        // mode.
        if (auto s = rt::as<rt::Sprite>(btn)) s->setButtonMode(true);
        _listeners.on(*btn, rt::MouseEvent::MOUSE_OVER, this, &Navigate::zoomBtnOver);
        _listeners.on(*btn, rt::MouseEvent::MOUSE_OUT, this, &Navigate::zoomBtnOut);
    }
    _listeners.on(*_zoomInBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomInClick);
    _listeners.on(*_zoomOutBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomOutClick);

    _nori = rt::make<NavigateOperationRecordsInfo>();
    Initialization::init(_nori, this, rt::null, namedEntry(navigateDoc, u"navigateOperationRecordsInfo").property());

    auto& map = *world();
    _listeners.on(map, WorldManager::ZOOM_IN_COMPLETE, this, &Navigate::zoomInComplete);
    _listeners.on(map, WorldManager::ZOOM_OUT_COMPLETE, this, &Navigate::zoomOutComplete);
    _listeners.on(map, WorldManager::ZOOM_IN_START, this, &Navigate::zoomInStart);
    _listeners.on(map, WorldManager::ZOOM_OUT_START, this, &Navigate::zoomOutStart);
    _listeners.on(map, WorldManager::ZOOM_MOVE_START, this, &Navigate::addCloudStart);

    _noriGate = feature::FeatureBasic::creatFeature(_nori, feature::FeatureViewKey::HARBOR_QUOTATION, true);

    _listeners.on(map, WorldManager::MOVE_START, this, &Navigate::onMoveStart);
    _listeners.on(map, WorldManager::MOVE_OVER, this, &Navigate::onMoveOver);

    _textLink = rt::make<components::TextLink>(true, rt::null, -1);
    _textLink->setName(u"textLink");
    Initialization::init(_textLink, nullptr, rt::null, namedEntry(navigateDoc, u"skipTxt").property());
    // The link goes to the UI's top layer and not under the chart, so hiding the chart does not
    // hide it; its visibility has to be handled on its own.
    Common::ui()->addToTopLayer(_textLink);
    _textLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200135"), u"#"));
    _listeners.on(*_textLink, rt::MouseEvent::CLICK, this, &Navigate::onTextClick);
    _textLink->setVisible(false);

    map.creatShip();

    cloudSp = rt::make<rt::Sprite>();
    cloudSp->setName(u"cloudSp");
    Initialization::init(cloudSp, map.cloudLayer.get());
    // The clouds lie over the map, so they must let the pointer through or they would take the
    // clicks meant for the harbours.
    cloudSp->setMouseEnabled(false);
    cloudSp->setMouseChildren(false);

    updateHarborsText = rt::make<display::GameTextField>(0, false, false, u"left");
    updateHarborsText->setName(u"updateHarborsText");
    Initialization::init(updateHarborsText, this, rt::null, namedEntry(navigateDoc, u"updateHarborsText").property());
    updateHarborsText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200136"), u"#"));

    _ngi = rt::make<NavigateGuildInfo>();
    Initialization::init(_ngi, this, rt::null, namedEntry(navigateDoc, u"guild").property());

    onChampionChangeBind->unbind();
    // appInit reads the positions of the parts made above and creates _nuipVO, so it has to run
    // after those parts exist and before initPositionResize, which passes both on through
    // layoutParts.
    appInit();
    _isBig = false;

    _btnScene = rt::make<NavigateBtnScene>();
    Initialization::init(_btnScene, this, rt::null, namedEntry(navigateDoc, u"btnScene").property());

    initPositionResize();
    // With false the current scene is not tested: the map is centred although the chart need not
    // be the scene shown yet.
    moveToCenter(false);
    // The event is passed on so that initPositionResize can tell a real resize from the direct
    // call above, which gives it null.
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

void Navigate::startup() {
    const auto& map = world();
    // Before any harbour list was asked for, the chart shows the fleet's sea.
    if (auto& region = NavigateBtnScene::region_id(); region == 0) {
        // region is a reference, so the choice is written back to NavigateBtnScene, where
        // onMoveOver and initZoomHandler read it. A fleet without a harbour, or with one of region
        // 0, falls back to the Mediterranean.
        const auto harbor = currentHarbor(_main);
        region = harbor && harbor->region_id != 0 ? harbor->region_id : Common::MEDITERRANEAN_REGION_ID;
    }
    map->initMapHandler();

    addZoomInBtnAndOutBtnClickEvent();
    onChampionChangeBind->bind();
    showRefreshLink();
    _listeners.on(*updateHarborsText, rt::MouseEvent::CLICK, this, &Navigate::updateHarborsTextClickHandler);

    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::discover::DiscoverGetHarborsEvent>(false, false, checkHarbor()));

    // _isBig and _showTime come from initBigMap, which therefore has to be called before startup
    // for a particular view to be opened.
    if (_isBig) {
        guide::GuideManager::getInstance()->canShowGuide = true;
        map->showCurrentHarbor(1);
        appZoomInHandler();
    } else {
        if (map->isZoomIn()) map->zoomOut(_showTime);
        map->reviewNavigateShip();
        appZoomOutHandler();
    }
    // Read from the map itself and not from _isBig; a zoom that completes later corrects the flag
    // in its completion handler. setZoomBtn needs the value, so this line comes first.
    isBigMap = map->isZoomIn();
    setZoomBtn(isBigMap);

    if (showExchangeInfo) _nori->setVisible(true, NavigateOperationRecordsInfo::Lists{});
    _nori->show();
    _ngi->show();
    traceAnchors();
    populerBind->bind();
}

void Navigate::reset() {
    const auto& ui = Common::ui();
    // The map is looked up without assuming that it still exists, so each use of it below is
    // guarded. Its dragging is stopped before it is cleared.
    const auto map = WorldManager::existing();
    if (map) ui->stopMapDrag(map);
    sailBossHarborId = 0;

    _nori->setVisible(false, NavigateOperationRecordsInfo::Lists{});
    _nori->hide();
    onChampionChangeBind->unbind();
    // The world map may be gone already (the client closing).
    if (map) map->clear();
    populerBind->unbind();
    type = u"";

    killClouds();
    // The world map may be gone already (the client closing).
    if (map) map->currentGuildHarborId = 0;

    // Pairs with the listener added in startup; without this each reopening would add the handler
    // again.
    _listeners.off(*updateHarborsText, rt::MouseEvent::CLICK, this, &Navigate::updateHarborsTextClickHandler);
    showRefreshLink();

    if (harborHot) TweenMax::killTweensOf(harborHot);
    clearHotSprit();
    // By now another scene may be current, so the scene test is switched off with false. A chart
    // that was opened zoomed in leaves the map where it is.
    if (!_isBig) moveToCenter(false);
}

void Navigate::killClouds() {
    // The drift calls addCloud when it ends, so it must be killed or a new field would be laid
    // after closing. The fade-in is kept in no variable and is reached through the parent of
    // cloudSp instead.
    cloudMx.kill();
    cloudMx = nullptr;
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
}

// Only stores the wishes for the next opening; nothing moves until startup reads them.
void Navigate::initBigMap(bool isBig, std::int32_t showTime, bool showDiscover) {
    _isBig = isBig;
    _showTime = showTime;
    // The application build's zoom-out on opening is immediate.
    if (AppConfig::isApp()) _showTime = 0.01;
    _showDiscover = showDiscover;
    isBigMap = _isBig;
}

rt::Ref<rt::DisplayObject> Navigate::textLink() const { return _textLink; }

rt::Ref<display::IGameSprite> Navigate::nori() const { return _nori; }

// ---------------------------------------------------------------------------------------------
// Layout

void Navigate::appInit() {
    // Keeps the positions the layout gave the parts, as a fixed base for later placing. toInt32
    // drops the fraction, so 12.7 is kept as 12.
    _nuipVO = rt::make<vo::navigate::NavigateUIPositionVO>();
    auto xy = [](const rt::Ref<rt::DisplayObject>& d, std::int32_t& x, std::int32_t& y) {
        x = rt::toInt32(d->x());
        y = rt::toInt32(d->y());
    };
    xy(_ngi, _nuipVO->ngiX, _nuipVO->ngiY);
    xy(_nori, _nuipVO->noriX, _nuipVO->noriY);
    xy(updateHarborsText, _nuipVO->updateHarborsTextX, _nuipVO->updateHarborsTextY);
    xy(_zoomInBtn, _nuipVO->zoomInBtnX, _nuipVO->zoomInBtnY);
    xy(_zoomOutBtn, _nuipVO->zoomOutBtnX, _nuipVO->zoomOutBtnY);
    xy(_textLink, _nuipVO->textLinkX, _nuipVO->textLinkY);
}

rt::Ref<rt::Array> Navigate::layoutParts() const {
    rt::Value stage = rt::null;
    if (auto s = this->stage()) stage = rt::Value(rt::Ref<rt::Object>(s));
    // The receiver gets these values by position, from _isBig at index 0 to the stage at index 8,
    // so the order must not change without changing the reader too. The stage is null while the
    // chart is not on display.
    return rt::make<rt::Array>(std::initializer_list<rt::Value>{
        rt::Value(_isBig), _ngi, _nori, updateHarborsText, _zoomInBtn, _zoomOutBtn, _textLink, _nuipVO, stage});
}

void Navigate::appZoomInHandler() {
    common::UIPositionManager::getInstance()->initNavigateHandler(layoutParts());
    const auto& ui = Common::ui();
    // The zoomed-in view is not dragged by the player; appZoomOutHandler starts the dragging
    // again.
    ui->stopMapDrag(world());
    common::AppManager::getInstance()->initReturnSceneHandler(world());
}

void Navigate::appZoomOutHandler() {
    // The chart is hidden while its parts are placed anew, and it ends up visible whatever it was
    // before.
    setVisible(false);
    common::UIPositionManager::getInstance()->initNavigateHandler(layoutParts());
    setVisible(true);
    // Dragging needs a chart that was opened in the small view and is still the current scene. The
    // test uses _isBig, so the present zoom state plays no part in it.
    if (!_isBig && _main && _main->nowScene() == static_cast<std::int32_t>(SceneName::NAVIGATE)) {
        Common::ui()->startMapDrag(world());
        moveToCenter(true);
    }
    common::AppManager::getInstance()->initSceneIncreaseHandler(world());
}

void Navigate::initPositionResize(rt::Event* e) {
    _btnScene->show();
    // Centres the buttons and then shifts them 615 to the left: a stage 1500 wide and buttons 200
    // wide give 650 - 615 = 35.
    _btnScene->setX((CommonNew::gameStageWidth() - _btnScene->width()) / 2 - 615);
    if (_isBig) appZoomInHandler();
    else appZoomOutHandler();
    // The small map is centred on the fleet's harbour on each call, the big one only after a real
    // resize.
    if (!isBigMap) moveToCenter(true);
    else if (e) world()->moveToCenter(0);
}

void Navigate::moveToCenter(bool flag) {
    const auto harbor = currentHarbor(_main);
    if (!harbor) return;
    const std::uint32_t id = harbor->harbor_id;
    // A true flag limits the move to the time when the chart is the current scene. _main needs no
    // test here, since a harbour can only have come from it.
    if (flag && _main->nowScene() != static_cast<std::int32_t>(SceneName::NAVIGATE)) return;
    const auto map = WorldManager::existing();
    if (id == 0 || !map) return;
    const auto p = NavigateManager::getInstance()->getHarborMovePointInSmallWorld(id, rt::Value(rt::Ref<rt::Object>(map)));
    if (!p) return;
    // The guide is hidden before the map jumps and checked again in onCompleteHandler, once the
    // map has its new position. The tween takes no time and serves to set both coordinates and
    // then call back.
    Common::ui()->hideGuide();
    TweenMax::to(map, 0, {{u"x", p->x}, {u"y", p->y}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Navigate::onCompleteHandler))}});
}

void Navigate::onCompleteHandler() { guide::GuideManager::getInstance()->checkData(); }

void Navigate::onMoveStart(rt::Event&) {
    _nori->hide();
    _zoomInBtn->setVisible(false);
    _zoomOutBtn->setVisible(false);
    updateHarborsText->setVisible(false);
    _btnScene->hide();
    _ngi->hide();
}

void Navigate::onMoveOver(rt::Event&) {
    _nori->show();
    // Only the Mediterranean zooms, so in the other seas both buttons stay hidden after a voyage.
    if (NavigateBtnScene::region_id() == Common::MEDITERRANEAN_REGION_ID) {
        initZoomHandler();
    } else {
        _zoomInBtn->setVisible(false);
        _zoomOutBtn->setVisible(false);
    }
    _btnScene->show();
    _ngi->show();
}

void Navigate::onTextClick(rt::Event&) { world()->skipMove(); }

// With debug on, marks each point of the big map with a red dot named by its key, whose tip gives
// the coordinates.
void Navigate::traceAnchors() {
    if (!CommonNew::debug()) return;
    const auto& points = NavigateManager::getInstance()->bigPointDict();
    const auto map = world();
    if (!points || !map->bigMap()) return;
    for (const rt::Value& key : points->keys()) {
        const auto p = points->get(key).as<rt::Point>();
        if (!p) continue;
        auto dot = rt::make<rt::Sprite>();
        dot->graphicsRef().beginFill(0xFF0000, 0.3);
        dot->graphicsRef().drawCircle(p->x, p->y, 5);
        dot->graphicsRef().endFill();
        dot->setName(rt::toString(key));
        map->bigMap()->addChild(dot);
        utils::ToolTipUtil::bind(dot, u"name:" + dot->name() + u" point:" + p->toString());
    }
}

// ---------------------------------------------------------------------------------------------
// Clouds

void Navigate::addCloudStart(rt::Event&) { addCloud(); }

void Navigate::addCloud() {
    const double now = rt::Date::now();
    // In debug mode a call less than 1.5 seconds after the last one is reported and dropped. The
    // dropped call restarts the interval too: with calls at 1000, 2000 and 3000 ms the third is
    // also dropped. Without debug the field is simply laid again.
    if (_timeAdd != 0 && now - _timeAdd < 1500 && CommonNew::debug()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(u"3@@重复加云"), u"");
        _timeAdd = now;
        return;
    }
    _timeAdd = now;
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
    const auto harbor = currentHarbor(_main);
    const auto P = harbor ? NavigateManager::getInstance()->getBigHarborPoint(harbor->harbor_id) : nullptr;
    // Without the fleet's harbour on the big map there is no point to lay the field on.
    if (!P) return;
    using com::norrik::utils::MyRandom;
    // Splits the point near the harbour into a cell of 1000 by 600 and the offset inside it. With
    // P->x = 1700 and ry = 900, cx is 2 with ox 200, and cy is 1 with oy 300. The offsets are then
    // used in all nine cells, so the whole grid is aligned to the harbour.
    const double ry = MyRandom::randBetween(P->y - 300, P->y + 180);
    const double cx = std::floor((P->x + 500) / 1000);
    const double cy = std::floor(ry / 600);
    const double ox = P->x + 500 - cx * 1000;
    const double oy = ry - cy * 600;
    const auto cloudView = namedEntry(Constants::UIC_NAVIGATE(), u"cloud").key(u"view");
    auto makeCloud = [&]() {
        rt::Ref<rt::DisplayObject> cloud = rt::as<rt::DisplayObject>(Initialization::getInstance(cloudView));
        if (!cloud) cloud = rt::make<rt::Sprite>();
        cloud->setName(u"cloud");
        Initialization::init(cloud, cloudSp.get());
        // One factor between 0.7 and 0.8 serves both sides, which keeps the cloud's proportions.
        const double s = MyRandom::randBetween(7, 8) / 10;
        cloud->setWidth(cloud->width() * s);
        cloud->setHeight(cloud->height() * s);
        return cloud;
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const bool pair = std::round(MyRandom::random()) == 1;
            auto c1 = makeCloud();
            // The harbour's own cell gets its cloud without a random shift, so one is sure to be
            // near the fleet: in the example at x = 2250, y = 900. With P->x = 2600, cx is 3, no
            // cell matches and all nine clouds are shifted at random.
            if (i == cx && j == cy) {
                c1->setX(P->x + 550);
                c1->setY(ry);
            } else {
                c1->setX(i * 1000 + ox + MyRandom::randBetween(-1, 1) * 100);
                c1->setY(j * 600 + oy + MyRandom::randBetween(-1, 1) * 50);
            }
            // About half of the cells get a second cloud, up and to the left of the first.
            if (pair) {
                auto c2 = makeCloud();
                c2->setX(c1->x() - 800);
                c2->setY(c1->y() - 300);
            }
        }
    }
    world()->updataCloud();
    // The old fade and drift have to go first, or they would work against the new tweens on the
    // same sprite.
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
    TweenMax::fromTo(cloudSp, 3, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
    cloudMx.kill();
    // The field drifts 1500 to the left in 150 seconds, 10 a second, and then addCloud lays a new
    // one, so the drift repeats until it is killed. It changes only the position and can run
    // beside the fade.
    cloudMx = TweenMax::fromTo(cloudSp, 150, {{u"x", 0}, {u"y", 0}},
                               {{u"x", -1500}, {u"y", -200}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Navigate::addCloud))}});
}

// ---------------------------------------------------------------------------------------------
// Zoom

void Navigate::initZoomHandler() {
    if (NavigateBtnScene::region_id() != Common::MEDITERRANEAN_REGION_ID) {
        _zoomInBtn->setVisible(false);
        _zoomOutBtn->setVisible(false);
    } else {
        _zoomOutBtn->setVisible(isBigMap);
        _zoomInBtn->setVisible(!isBigMap);
    }
    // While the refresh link is hidden, as onMoveStart leaves it, neither button shows, whatever
    // the region and the zoom.
    if (!updateHarborsText->visible()) {
        _zoomInBtn->setVisible(false);
        _zoomOutBtn->setVisible(false);
    }
}

void Navigate::initZoomBtn(std::uint32_t region_id) {
    if (region_id == Common::MEDITERRANEAN_REGION_ID) {
        _zoomOutBtn->setVisible(isBigMap);
        _zoomInBtn->setVisible(!isBigMap);
        return;
    }
    // A sea without zoom cannot stay zoomed in. The buttons are hidden after the zoom-out because
    // its handlers set them as well, by the region in NavigateBtnScene and not by this argument.
    if (isBigMap) world()->zoomOut(0);
    _zoomInBtn->setVisible(false);
    _zoomOutBtn->setVisible(false);
}

void Navigate::setZoomBtn(bool) {
    // The link is shown first because initZoomHandler hides both buttons while it is invisible.
    // Callers set isBigMap beforehand.
    updateHarborsText->setVisible(true);
    initZoomHandler();
}

// The test keeps a click from being handled twice: init has already attached the handlers, and a
// zoom of no duration completes without their having been removed.
void Navigate::addZoomInBtnAndOutBtnClickEvent() {
    if (!_zoomInBtn->hasEventListener(rt::MouseEvent::CLICK))
        _listeners.on(*_zoomInBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomInClick);
    if (!_zoomOutBtn->hasEventListener(rt::MouseEvent::CLICK))
        _listeners.on(*_zoomOutBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomOutClick);
}

void Navigate::removeZoomInBtnAndOutBtnClickEvent() {
    _listeners.off(*_zoomInBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomInClick);
    _listeners.off(*_zoomOutBtn, rt::MouseEvent::CLICK, this, &Navigate::zoomOutClick);
}

void Navigate::zoomBtnOver(rt::MouseEvent& e) {
    // The current target is the button that carries the listener, so the rim goes around the whole
    // button even when the pointer is over a child of it.
    auto* target = e.currentTargetAs<rt::DisplayObject>();
    if (!target) return;
    target->setFilterList({utils::glow::rimFilter(0xFFCC33)});
}

void Navigate::zoomBtnOut(rt::MouseEvent& e) {
    if (auto* target = e.currentTargetAs<rt::DisplayObject>()) target->setFilters(rt::make<rt::Array>());
}

void Navigate::zoomInClick(rt::MouseEvent&) {
    common::AppManager::getInstance()->initReturnSceneHandler(world());
    appZoomInHandler();
    world()->zoomIn(1);
    TweenLite::to(_zoomInBtn, 1, {{u"autoAlpha", 0}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Navigate::initZoomHandler))}});
}

void Navigate::zoomOutClick(rt::MouseEvent&) {
    world()->zoomOut(1);
    appZoomOutHandler();
    // No callback here: the fade-in of the other button, begun in zoomOutStart, ends in
    // initZoomHandler.
    TweenLite::to(_zoomOutBtn, 1, {{u"autoAlpha", 0}});
}

// True as soon as one marker in harborarr has a child named hotImg; entries that are not markers
// are passed over.
bool Navigate::markerCarriesHot() const {
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->getChildByName(u"hotImg")) return true;
    return false;
}

void Navigate::hideHotOnMarkers() {
    // Hides the tip during a zoom. The completion handlers repeat the same test before showing it
    // again, so a tip without a marked harbour is not brought up.
    if (markerCarriesHot()) harborHot->setVisible(false);
}

void Navigate::zoomInStart(rt::Event&) {
    // A zoom of no duration has completed before its start is told: its completion switched the
    // clicks on again, and they stay on.
    if (Common::isZooming()) removeZoomInBtnAndOutBtnClickEvent();
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
    // One button fades out in the first half second and the other fades in during the second, so
    // they do not overlap. initZoomHandler then has the last word on which of them is visible.
    TweenMax::fromTo(_zoomInBtn, 0.5, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0}});
    TweenMax::fromTo(_zoomOutBtn, 0.5, {{u"autoAlpha", 0}},
                     {{u"autoAlpha", 1}, {u"delay", 0.5}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Navigate::initZoomHandler))}});
    hideHotOnMarkers();
}

void Navigate::zoomOutStart(rt::Event&) {
    // A zoom of no duration has completed before its start is told: its completion switched the
    // clicks on again, and they stay on.
    if (Common::isZooming()) removeZoomInBtnAndOutBtnClickEvent();
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
    world()->checkGuide(false);
    TweenMax::fromTo(_zoomInBtn, 0.5, {{u"autoAlpha", 0}},
                     {{u"autoAlpha", 1}, {u"delay", 0.5}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Navigate::initZoomHandler))}});
    TweenMax::to(_zoomOutBtn, 0.5, {{u"autoAlpha", 0}});
    hideHotOnMarkers();
}

void Navigate::zoomInComplete(rt::Event&) {
    // Set first, since setZoomBtn chooses the button by this flag.
    isBigMap = true;
    addZoomInBtnAndOutBtnClickEvent();
    setZoomBtn(true);
    addCloud();
    if (markerCarriesHot()) {
        harborHot->setVisible(true);
        hotForm(true);
    }
}

void Navigate::zoomOutComplete(rt::Event&) {
    isBigMap = false;
    setZoomBtn(false);
    addZoomInBtnAndOutBtnClickEvent();
    if (markerCarriesHot()) {
        harborHot->setVisible(true);
        hotForm(false);
    }
    // Places the parts for the small view once the zoom is over. If the player has left the chart
    // meanwhile, the scene test in there keeps dragging off.
    appZoomOutHandler();
}

}  // namespace game::module::navigate
