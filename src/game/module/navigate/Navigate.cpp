#include "game/module/navigate/Navigate.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyRandom.h"
#include "com/norrik/utils/MyString.h"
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
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/controls/NavigateController.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/navigate/NavigateUIPositionVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::navigate {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using common::Constants;
using common::SceneName;
using rt::tween::TweenLite;
using rt::tween::TweenMax;
using utils::Initialization;
using utils::Log;
using vo::discover::DiscoverSimpleHarborVO;
using world::NavigateManager;
using world::WorldManager;

RT_DEFINE_CLASS(Navigate, "game.module.navigate.Navigate") {
    c.implements<INavigate>()
        .staticInstance()
        .var(u"hotSpritbg", &Navigate::hotSpritbg)
        .var(u"hotMc", &Navigate::hotMc)
        .var(u"harborHotTxt", &Navigate::harborHotTxt);
}

namespace {

const rt::Ref<WorldManager>& world() { return WorldManager::getInstance(); }

rt::Ref<vo::harbor::HarborSimpleVO> currentHarbor(const rt::Ref<vo::main::MainVO>& main) {
    return main ? main->harbor() : nullptr;
}

// The entry of a layout document named name: its element of that name, else its display object
// of that name.
ui::Layout namedEntry(const rt::Ref<rt::XML>& document, const rt::String& name) {
    if (!document) return {};
    if (auto own = document->elements(name); own && own->length() > 0) return ui::Layout(own->at(0));
    auto objects = document->elements(utils::SimpleUIUtil::DISPLAY_OBJECT);
    auto named = objects ? objects->filterAttribute(u"name", name) : nullptr;
    return named && named->length() > 0 ? ui::Layout(named->at(0)) : ui::Layout{};
}

rt::Ref<rt::DisplayObject> viewOf(const ui::Layout& entry, rt::DisplayObjectContainer* parent, const rt::String& name) {
    rt::Ref<rt::DisplayObject> view = rt::as<rt::DisplayObject>(Initialization::getInstance(entry.key(u"view")));
    if (!view) view = rt::make<rt::Sprite>();
    view->setName(name);
    Initialization::init(view, parent, rt::null, entry.property());
    return view;
}

rt::Ref<vo::exchange::SpecialItemVO> goodsOf(std::uint32_t id) {
    return vo::exchange::SpecialItemVO::staticCommodity(rt::Value(id));
}

// A fresh record of the static harbour table's row for the id (null without a row).
rt::Ref<DiscoverSimpleHarborVO> staticRecord(std::uint32_t id) {
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    const auto row = table ? table->getValueByKey(rt::Value(id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    if (!row) return nullptr;
    // Every harbour field of the static record, copied by name.
    auto record = rt::make<DiscoverSimpleHarborVO>();
    for (const rt::MemberInfo* m : vo::harbor::HarborSimpleVO::staticClassInfo().members())
        if (m->get && m->set) m->set(*record, m->get(*row));
    return record;
}

rt::Ref<vo::boss::BossVO> runningBoss() {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    return battle ? battle->bossVO() : nullptr;
}

bool listed(const rt::Ref<rt::Array>& list, std::uint32_t feature) {
    if (!list) return false;
    for (const rt::Value& v : list->items())
        if (rt::toUint32(v) == feature) return true;
    return false;
}

rt::Ref<rt::DynObject> glowVars(std::uint32_t color, double alpha, double blur, double strength = 1) {
    auto g = rt::make<rt::DynObject>();
    g->set(u"color", color);
    g->set(u"alpha", alpha);
    g->set(u"blurX", blur);
    g->set(u"blurY", blur);
    g->set(u"quality", rt::BitmapFilterQuality::HIGH);
    g->set(u"strength", strength);
    return g;
}

void setMovie(const rt::Ref<rt::DisplayObject>& clip, bool play) {
    if (auto mc = rt::as<rt::MovieClip>(clip)) {
        if (play) mc->gotoAndPlay(1);
        else mc->gotoAndStop(1);
    }
}

}  // namespace

Navigate::Navigate(Token) {
    setName(u"navigate");
    harborarr = rt::make<rt::Array>();
    _loggedMissing = rt::make<rt::Array>();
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
    populerBind = _bindings.setter(_main, u"currentWorldGameSimpleVO", this, &Navigate::onWorldGameChange);
    populerBind->unbind();
    _bindings.setter(_main, u"discoverHarborsVO", this, &Navigate::onDiscoverHarborsUpdate);
    onChampionChangeBind = _bindings.setter(_main, u"champion", this, &Navigate::onChampionChange);

    _zoomInBtn = viewOf(namedEntry(harbourDoc, u"zoomInBtn"), this, u"zoomInBtn");
    _zoomOutBtn = viewOf(namedEntry(harbourDoc, u"zoomOutBtn"), this, u"zoomOutBtn");
    for (const auto& btn : {_zoomInBtn, _zoomOutBtn}) {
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
    if (const auto& ui = Common::ui()) ui->addToTopLayer(_textLink);
    _textLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200135"), u"#"));
    _listeners.on(*_textLink, rt::MouseEvent::CLICK, this, &Navigate::onTextClick);
    _textLink->setVisible(false);

    map.creatShip();

    cloudSp = rt::make<rt::Sprite>();
    cloudSp->setName(u"cloudSp");
    Initialization::init(cloudSp, map.cloudLayer.get());
    cloudSp->setMouseEnabled(false);
    cloudSp->setMouseChildren(false);

    updateHarborsText = rt::make<display::GameTextField>(0, false, false, u"left");
    updateHarborsText->setName(u"updateHarborsText");
    Initialization::init(updateHarborsText, this, rt::null, namedEntry(navigateDoc, u"updateHarborsText").property());
    updateHarborsText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"200136"), u"#"));

    _ngi = rt::make<NavigateGuildInfo>();
    Initialization::init(_ngi, this, rt::null, namedEntry(navigateDoc, u"guild").property());

    onChampionChangeBind->unbind();
    appInit();
    _isBig = false;

    _btnScene = rt::make<NavigateBtnScene>();
    Initialization::init(_btnScene, this, rt::null, namedEntry(navigateDoc, u"btnScene").property());

    initPositionResize();
    moveToCenter(false);
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

void Navigate::startup() {
    const auto& map = world();
    // Before any harbour list was asked for, the chart shows the fleet's sea.
    if (auto& region = NavigateBtnScene::region_id(); region == 0) {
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

    if (_isBig) {
        guide::GuideManager::getInstance()->canShowGuide = true;
        map->showCurrentHarbor(1);
        appZoomInHandler();
    } else {
        if (map->isZoomIn()) map->zoomOut(_showTime);
        map->reviewNavigateShip();
        appZoomOutHandler();
    }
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
    const auto map = WorldManager::existing();
    if (ui && map) ui->stopMapDrag(map);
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

    _listeners.off(*updateHarborsText, rt::MouseEvent::CLICK, this, &Navigate::updateHarborsTextClickHandler);
    showRefreshLink();

    if (harborHot) TweenMax::killTweensOf(harborHot);
    clearHotSprit();
    if (!_isBig) moveToCenter(false);
}

void Navigate::killClouds() {
    cloudMx.kill();
    cloudMx = nullptr;
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
}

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
    return rt::make<rt::Array>(std::initializer_list<rt::Value>{
        rt::Value(_isBig), _ngi, _nori, updateHarborsText, _zoomInBtn, _zoomOutBtn, _textLink, _nuipVO, stage});
}

void Navigate::appZoomInHandler() {
    common::UIPositionManager::getInstance()->initNavigateHandler(layoutParts());
    const auto& ui = Common::ui();
    // No manager while the client starts or closes.
    if (ui) ui->stopMapDrag(world());
    common::AppManager::getInstance()->initReturnSceneHandler(world());
}

void Navigate::appZoomOutHandler() {
    setVisible(false);
    common::UIPositionManager::getInstance()->initNavigateHandler(layoutParts());
    setVisible(true);
    if (!_isBig && _main && _main->nowScene() == static_cast<std::int32_t>(SceneName::NAVIGATE)) {
        if (const auto& ui = Common::ui()) ui->startMapDrag(world());
        moveToCenter(true);
    }
    common::AppManager::getInstance()->initSceneIncreaseHandler(world());
}

void Navigate::initPositionResize(rt::Event* e) {
    _btnScene->show();
    _btnScene->setX((CommonNew::gameStageWidth() - _btnScene->width()) / 2 - 615);
    if (_isBig) appZoomInHandler();
    else appZoomOutHandler();
    if (!isBigMap) moveToCenter(true);
    else if (e) world()->moveToCenter(0);
}

void Navigate::moveToCenter(bool flag) {
    const auto harbor = currentHarbor(_main);
    if (!harbor) return;
    const std::uint32_t id = harbor->harbor_id;
    if (flag && _main->nowScene() != static_cast<std::int32_t>(SceneName::NAVIGATE)) return;
    const auto map = WorldManager::existing();
    if (id == 0 || !map) return;
    const auto p = NavigateManager::getInstance()->getHarborMovePointInSmallWorld(id, rt::Value(rt::Ref<rt::Object>(map)));
    if (!p) return;
    if (const auto& ui = Common::ui()) ui->hideGuide();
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
// Harbour markers

rt::Ref<HarborPointMC> Navigate::getHarbor(std::uint32_t harborID) const {
    const auto& layer = world()->harborLayer;
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto hp = rt::as<HarborPointMC>(layer->getChildAt(i));
        if (hp && hp->harborId() == static_cast<std::int32_t>(harborID)) return hp;
    }
    return nullptr;
}

void Navigate::onDiscoverHarborsUpdate(const rt::Value& value) {
    _btnScene->initHandler();
    _nori->show();
    const auto harbors = value.as<vo::discover::DiscoverHarborsVO>();
    // The markers in increasing harbour id (the reply's order is not kept); entries without a
    // harbour are not harbours.
    std::vector<rt::Ref<DiscoverSimpleHarborVO>> list;
    if (harbors && harbors->harbors) {
        std::vector<rt::Value> others;
        for (const rt::Value& entry : harbors->harbors->items()) {
            if (auto vo = entry.as<DiscoverSimpleHarborVO>(); vo && vo->harbor_id != 0) list.push_back(vo);
            else others.push_back(entry);
        }
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->harbor_id < b->harbor_id; });
        // The model's list sorted as well; what is no harbour is kept, after the harbours.
        auto sorted = rt::make<rt::Array>();
        for (const auto& vo : list) sorted->push(vo);
        for (const auto& other : others) sorted->push(other);
        harbors->harbors = sorted;
    }
    const auto map = world();
    _markerListeners.clear();
    if (map->currentHarbor && map->currentHarbor->parent().get() == map->harborLayer.get()) map->currentHarbor->clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(map->harborLayer);
    if (list.empty()) return;

    bossFlag = true;
    harborarr = rt::make<rt::Array>();
    bossHarborPoint = nullptr;
    rt::Ref<DiscoverSimpleHarborVO> bossRecord;
    const auto boss = runningBoss();
    const auto own = currentHarbor(_main);
    const ui::Layout bossIcon = namedEntry(Constants::UIC_MAIN_HARBOR(), u"bossIcon1");
    const auto& model = model::MainModelLocator::getInstance();

    // The layer was emptied above, so the markers getHarbor can find are the ones made here: kept
    // by harbour id, each list entry looks its marker up at once.
    std::unordered_map<std::uint32_t, rt::Ref<HarborPointMC>> made;
    made.reserve(list.size());
    for (const auto& vo : list) {
        const auto found = made.find(vo->harbor_id);
        auto hp = found != made.end() ? found->second : nullptr;
        const bool reused = hp != nullptr;
        if (!hp) {
            hp = rt::make<HarborPointMC>();
            made.emplace(vo->harbor_id, hp);
            hp->harborId(static_cast<std::int32_t>(vo->harbor_id));
            map->harborLayer->addChild(hp);
            harborarr->push(hp);
            hp->setNewMc(!_isBig);
            if (!_isBig) hp->zoomOut(0, true);
            if (boss && vo->harbor_id == boss->harbor_id) {
                viewOf(bossIcon, hp.get(), u"bossMc");
                hp->btnIcon()->setVisible(false);
            }
            hp->postName()->setText(vo->title);
            hp->postName()->setVisible(true);
            hp->postInfo = vo;
            const auto p = map->getHarborPoint(vo->harbor_id);
            const auto b = NavigateManager::getInstance()->getBigHarborPoint(vo->harbor_id);
            hp->x1 = p ? p->x + 140 : (b ? b->x : 0);
            hp->y1 = p ? p->y + 100 : (b ? b->y : 0);
            if (b) {
                hp->x2 = b->x;
                hp->y2 = b->y;
            } else {
                // Without a big-map point the marker keeps its small-map place on both maps.
                hp->x2 = hp->x1;
                hp->y2 = hp->y1;
                if (_loggedMissing->indexOf(rt::Value(vo->harbor_id)) < 0) {
                    _loggedMissing->push(rt::Value(vo->harbor_id));
                    Log::print(this, u"no big-map point for the harbour", vo->harbor_id);
                }
            }
            if (hp->isBossMc()) {
                hp->x2 += 35;
                hp->y2 += 35;
            }
            hp->setX(_isBig ? hp->x2 : hp->x1);
            hp->setY(_isBig ? hp->y2 : hp->y1);
            if (auto btn = hp->target->getChildByName(u"btn")) hp->setHitArea(rt::as<rt::Sprite>(btn));
            _markerListeners.on(*hp, rt::MouseEvent::MOUSE_OVER, this, &Navigate::onOverHarbor);
            _markerListeners.on(*hp, rt::MouseEvent::MOUSE_OUT, this, &Navigate::onOutHarbor);
            _markerListeners.on(*hp, rt::MouseEvent::CLICK, this, &Navigate::onSailBtnClick);
        }
        if (boss && vo->harbor_id == boss->harbor_id) {
            bossHarborPoint = hp;
            bossFlag = false;
        }
        // A marker made just now has no highlight, filter or tint to clear.
        if (reused) hp->clear();
        if (own && vo->harbor_id == own->harbor_id) {
            const auto& icon = hp->btnIcon();
            hp->yoyoTweenMaxGl = TweenMax::to(icon, 1, {{u"glowFilter", rt::Value(rt::tween::props({{u"color", 0xFFCC00}, {u"alpha", 1}, {u"blurX", 30}, {u"blurY", 30}}))},
                                                        {u"yoyo", true},
                                                        {u"repeat", -1}});
            hp->yoyoTweenMaxCl = TweenMax::to(icon, 1, {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xE04E05}, {u"tintAmount", 0.5}}))},
                                                        {u"yoyo", true},
                                                        {u"repeat", -1}});
            hp->yoyoTweenMaxUD = TweenMax::fromTo(icon, 1, {{u"y", hp->btnIconY}},
                                                  {{u"y", hp->btnIconY + 5},
                                                   {u"yoyo", true},
                                                   {u"repeat", -1},
                                                   {u"ease", rt::tween::Sine::easeIn}});
            map->currentHarbor = hp;
        }
        map->checkExchangeHarbor(hp, map->isZoomIn(), true);
        map->checkNavigateHarbor(hp, map->isZoomIn(), true);
        if (sailBossHarborId > 0 && model->isDiscover(static_cast<std::uint32_t>(sailBossHarborId))) {
            bossRecord = staticRecord(static_cast<std::uint32_t>(sailBossHarborId));
            if (bossRecord) model->setDiscoverHarborById(static_cast<std::uint32_t>(sailBossHarborId), bossRecord);
        }
    }

    marketInfoUpdate(_main->exchangeMarkets());
    if (sailBossHarborId != 0) {
        if (!bossRecord) {
            const auto row = staticRecord(static_cast<std::uint32_t>(std::max(sailBossHarborId, 0)));
            net::ResultManager::getInstance()->addSingleData(
                rt::Value(utils::StringUtil::substitute(common::lang(u"200129"), row ? row->title : rt::String(u""))), u"");
            return;
        }
        onSailHandler(bossRecord);
        type = u"3";
    }
    // Only a harbour boss has a marker.
    if (bossHarborPoint) bossHarborPoint->setVisible(!bossFlag);
    exchangeInfoUpdate(_main->exchangeInfoVO());
    if (const auto& game = _main->currentWorldGameSimpleVO()) onWorldGameChange(game);
}

bool Navigate::checkHarbor() const {
    const auto& c = commands::discover::DiscoverGetHarborsCommand::cacheData();
    if (!c) return false;
    const rt::Value list = c->get(u"harbors");
    if (list.isNull() || list.isUndefined()) return false;
    const auto d = vo::discover::DiscoverHarborsVO::getInstanceByObject(list);
    const auto harbor = currentHarbor(_main);
    if (!d || !d->harbors || !harbor || d->harbors->length() == 0) return false;
    const auto first = d->harbors->get(0).as<DiscoverSimpleHarborVO>();
    return first && first->region_id != harbor->region_id;
}

void Navigate::showRefreshLink() {
    updateHarborsText->setUnderline(true);
    updateHarborsText->setMouseEnabled(true);
    updateHarborsText->setHtmlText(
        com::norrik::utils::MyString::getEventHtmlString(vo::item::ItemBasicVO::getColor(common::lang(u"200136"), u"00fe00", false), u"#"));
}

void Navigate::updateHarborsTextClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::discover::DiscoverGetHarborsEvent>(true, true, true));
}

void Navigate::setUpdateHarbor() {
    sailBossHarborId = 0;
    updateHarborsText->setUnderline(false);
    updateHarborsText->setMouseEnabled(false);
    updateHarborsText->setHtmlText(vo::item::ItemBasicVO::getColor(common::lang(u"200137"), u"ff1e00", false));
    _btnScene->initHandler();
}

void Navigate::setBossDisappear() {
    // Only a harbour boss has a marker.
    if (bossHarborPoint) bossHarborPoint->setVisible(false);
}

void Navigate::onOverHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<HarborPointMC>();
    if (!raw) return;
    const auto hp = raw->self<HarborPointMC>();
    TweenMax::to(hp, 0.2, {{u"glowFilter", rt::Value(glowVars(0x00FFFF, 1, 2, 2))}});
    hp->postName()->setVisible(true);
    hp->btnIcon()->setY(hp->btnIcon()->y() + 2);
    const auto& layer = world()->harborLayer;
    if (hp->parent().get() == layer.get()) layer->setChildIndex(hp, layer->numChildren() - 1);
    const auto vo = hp->discoverSimpleHarborVO();
    const auto boss = runningBoss();
    if (boss && vo && vo->harbor_id == boss->harbor_id) {
        BossHarborToolTip::getInstance()->setData(vo);
        return;
    }
    HarborToolTip::getInstance()->setData(vo);
    if (hp->getChildByName(u"hotImg") && hp->newMc() && !hp->newMc()->visible()) {
        for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                        rt::Ref<rt::DisplayObject>(harborHotLoader)})
            part->setVisible(true);
        hotMc->setVisible(false);
    }
}

void Navigate::onOutHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<HarborPointMC>();
    if (!raw) return;
    const auto hp = raw->self<HarborPointMC>();
    TweenMax::to(hp, 0.2, {{u"glowFilter", rt::Value(glowVars(0x00FFFF, 0, 2, 2))}});
    hp->postName()->setVisible(true);
    hp->btnIcon()->setY(hp->btnIcon()->y() - 2);
    HarborToolTip::getInstance()->removeEvent();
    BossHarborToolTip::getInstance()->removeEvent();
    if (hp->getChildByName(u"hotImg") && hp->newMc() && !hp->newMc()->visible()) {
        for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                        rt::Ref<rt::DisplayObject>(harborHotLoader)})
            part->setVisible(false);
        hotMc->setVisible(true);
    }
}

// The tip in the form of the map's zoom: big (beside the marker, the picture and text) or small
// (above it, the animation).
void Navigate::hotForm(bool big) {
    if (big) {
        harborHot->setX(20);
        harborHot->setY(-100);
    } else {
        harborHot->setX(-40);
        harborHot->setY(-130);
    }
    for (const rt::Ref<rt::DisplayObject>& part : {hotSpritbg, rt::Ref<rt::DisplayObject>(harborHotTxt),
                                                    rt::Ref<rt::DisplayObject>(harborHotLoader)})
        part->setVisible(big);
    hotMc->setVisible(!big);
    setMovie(hotMc, !big);
}

void Navigate::attachHot(const rt::Ref<HarborPointMC>& hp) {
    hp->addChild(harborHot);
    harborHot->setName(u"hotImg");
    harborHot->setVisible(true);
    if (world()->isZoomIn()) {
        harborHot->setX(20);
        harborHot->setY(-100);
        setMovie(hotMc, false);
    } else {
        hotForm(false);
    }
}

void Navigate::clearHotSprit() {
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>())
            if (auto tip = hp->getChildByName(u"hotImg")) hp->removeChild(tip);
}

bool Navigate::fillHot(std::uint32_t goodsId, const rt::String& textId) {
    const auto goods = goodsOf(goodsId);
    if (!goods) {
        Log::print(this, u"no goods record for the hot goods", goodsId);
        return false;
    }
    harborHotLoader->loadElement(utils::ImgUrlUtil::getGoodPic(goods->name));
    harborHotTxt->setHtmlText(utils::StringUtil::substitute(common::lang(textId), goods->title));
    return true;
}

void Navigate::exchangeInfoUpdate(const rt::Value& value) {
    if (model::MainModelLocator::getInstance()->isNewSea2()) return;
    if (value.isNull() || value.isUndefined()) {
        harborHot->setVisible(false);
        return;
    }
    const rt::Value hots = rt::getProperty(value, u"hots");
    const auto list = hots.as<rt::Array>();
    if (!list || list->length() == 0) {
        clearHotSprit();
        return;
    }
    setHotSprit(list->get(0));
}

void Navigate::setHotSprit(const rt::Value& value) {
    const rt::Value id = rt::getProperty(value, u"id");
    if (!id.isNumber()) return;
    if (!fillHot(rt::toUint32(id), u"1500133")) return;
    clearHotSprit();
    const std::int32_t harbour = rt::toInt32(rt::getProperty(value, u"harbor_id"));
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->harborId() == harbour) attachHot(hp);
}

void Navigate::marketInfoUpdate(const rt::Value& value) {
    if (value.isNull() || value.isUndefined()) return;
    const auto soareds = rt::getProperty(value, u"soareds").as<rt::Array>();
    if (!soareds || soareds->length() == 0 || model::MainModelLocator::getInstance()->isNewSea2()) return;
    for (const rt::Value& s : soareds->items()) {
        const std::int32_t harbour = rt::toInt32(rt::getProperty(s, u"harbor_id"));
        for (const rt::Value& v : harborarr->items()) {
            auto hp = v.as<HarborPointMC>();
            if (!hp || hp->harborId() != harbour) continue;
            if (!fillHot(rt::toUint32(rt::getProperty(s, u"id")), u"1500140")) continue;
            attachHot(hp);
        }
    }
}

void Navigate::onWorldGameChange(const rt::Value& value) {
    const auto game = value.as<vo::main::WorldGameVO>();
    if (!game) return;
    const auto& activities = utils::WorldGameActivityManager::getInstance();
    if (!activities->checkWorldGameStart(utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL)) return;
    if (game->category != utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL) {
        clearHotSprit();
        return;
    }
    if (!goodsOf(game->target_id)) {
        Log::print(this, u"no goods record for the popular goods", game->target_id);
        return;
    }
    clearHotSprit();
    fillHot(game->target_id, u"1500133");
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->harborId() == static_cast<std::int32_t>(game->harbor_id))
            attachHot(hp);
}

void Navigate::onChampionChange(const rt::Value& value) {
    if (value.isNull() || value.isUndefined()) return;
    _ngi->setData(value);
}

// ---------------------------------------------------------------------------------------------
// Sailing

void Navigate::onSailBtnClick(rt::MouseEvent& e) {
    auto* hp = e.currentTargetAs<HarborPointMC>();
    const auto vo = hp ? hp->discoverSimpleHarborVO() : nullptr;
    if (!vo) return;
    _showDiscover = false;
    type = isBigMap ? u"2" : u"1";
    onSailHandler(vo);
}

void Navigate::onSailHandler(const rt::Ref<DiscoverSimpleHarborVO>& harborData) {
    _harobor = harborData;
    if (!_harobor) return;
    _harborId = static_cast<std::int32_t>(_harobor->harbor_id);
    rt::Ref<DiscoverSimpleHarborVO> target = harborData;
    const auto& model = model::MainModelLocator::getInstance();
    const auto id = _harobor->harbor_id;
    if (model->isDiscover(id)) {
        if (auto fresh = staticRecord(id)) {
            target = fresh;
            model->setDiscoverHarborById(id, target);
            target->specialties = _harobor->specialties;
            target->equity = _harobor->equity;
            target->investments = _harobor->investments;
            target->invest_equity = _harobor->invest_equity;
            target->scale = _harobor->scale;
        }
    }
    const auto own = currentHarbor(_main);
    const auto& ui = Common::ui();
    if (own && own->harbor_id == id) {
        if (!ui) return;
        if (model::BossModelLocator::getInstance()->isBossHarbor()) mainHarbor::showMainHarbor();
        else mainCity::showMainCity();
        return;
    }
    if (isGotoBossHarbor()) {
        target->type = type;
        ToNavigatePanel::showPanel(target);
        clearTimeOutHandler();
        if (_nori->checkBig()) _nori->initNavigateHandler();
        guide::GuideExchangeManager::getInstance()->hideNavigateGuide();
    } else {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501025")), u"");
    }
}

bool Navigate::isGotoBossHarbor() const {
    const auto boss = runningBoss();
    if (!boss || boss->harbor_id != static_cast<std::uint32_t>(_harborId)) return true;
    const auto& features = model::FeatureModelLocator::getInstance();
    return listed(features->shows, feature::FeatureName::HARBOR_BOSS) ||
           listed(features->activations, feature::FeatureName::HARBOR_BOSS);
}

void Navigate::clearTimeOutHandler() {
    if (_timeOutId != 0) _timers.cancel(_timeOutId);
    _timeOutId = _timers.after(1000, this, &Navigate::checkHandler);
}

void Navigate::checkHandler() {
    _timeOutId = 0;
    Common::IS_GO_TO_NEW_HARBOR() = false;
}

void Navigate::requestFun(bool autoCD) {
    utils::GoogleManager::getInstance()->navigateSailByType(type);
    if (const auto& ui = Common::ui()) ui->setMouseWheelSceneChangeHandler(false, u"Navigate_requestFun");
    const auto own = currentHarbor(_main);
    if (!_harobor || !_main || !own) return;
    const auto harborId = static_cast<std::uint32_t>(_harborId);
    rt::Ref<mvc::control::MvcEvent> request;
    if (_harobor->region_id == own->region_id)
        request = rt::make<events::navigate::NavigateSailEvent>(harborId, autoCD, nullptr, false);
    else
        request = rt::make<events::navigate::NavigateSailNorthSeaEvent>(harborId, autoCD, nullptr);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_NAVIGATE, request);
}

void Navigate::alertMustClickHandler(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) == common::lang(u"200102")) {
        auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
        if (!coolDown->navigate()) coolDown->navigate(rt::make<vo::main::CoolDownSimpleVO>());
        const auto record = coolDown->navigate();
        std::uint32_t ordinal = 0;
        if (record->queues && record->queues->length() > 0)
            ordinal = rt::toUint32(rt::getProperty(record->queues->get(0), u"ordinal"));
        common::CDRequestManager::getInstance()->checkCDDO(common::lang(u"200100"), record, gameUI::cdList::NavigateCD::LEFT_TIME(),
                                                           vo::main::CoolDownSimpleVO::NAVIGATE_TYPE, ordinal,
                                                           rt::weakly(this, &Navigate::requestFun), true);
    } else {
        type = u"";
        _showDiscover = false;
    }
    components::Alert::resetLabel();
}

// ---------------------------------------------------------------------------------------------
// Clouds

void Navigate::addCloudStart(rt::Event&) { addCloud(); }

void Navigate::addCloud() {
    const double now = rt::Date::now();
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
        const double s = MyRandom::randBetween(7, 8) / 10;
        cloud->setWidth(cloud->width() * s);
        cloud->setHeight(cloud->height() * s);
        return cloud;
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const bool pair = std::round(MyRandom::random()) == 1;
            auto c1 = makeCloud();
            if (i == cx && j == cy) {
                c1->setX(P->x + 550);
                c1->setY(ry);
            } else {
                c1->setX(i * 1000 + ox + MyRandom::randBetween(-1, 1) * 100);
                c1->setY(j * 600 + oy + MyRandom::randBetween(-1, 1) * 50);
            }
            if (pair) {
                auto c2 = makeCloud();
                c2->setX(c1->x() - 800);
                c2->setY(c1->y() - 300);
            }
        }
    }
    world()->updataCloud();
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
    TweenMax::fromTo(cloudSp, 3, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
    cloudMx.kill();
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
    if (isBigMap) world()->zoomOut(0);
    _zoomInBtn->setVisible(false);
    _zoomOutBtn->setVisible(false);
}

void Navigate::setZoomBtn(bool) {
    updateHarborsText->setVisible(true);
    initZoomHandler();
}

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
    auto* target = e.currentTargetAs<rt::DisplayObject>();
    if (!target) return;
    auto filters = rt::make<rt::Array>();
    filters->push(rt::make<rt::GlowFilter>(0xFFCC33, 1, 4, 4, 4, 4, false, false));
    target->setFilters(filters);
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
    TweenLite::to(_zoomOutBtn, 1, {{u"autoAlpha", 0}});
}

bool Navigate::markerCarriesHot() const {
    for (const rt::Value& v : harborarr->items())
        if (auto hp = v.as<HarborPointMC>(); hp && hp->getChildByName(u"hotImg")) return true;
    return false;
}

void Navigate::hideHotOnMarkers() {
    if (markerCarriesHot()) harborHot->setVisible(false);
}

void Navigate::zoomInStart(rt::Event&) {
    // A zoom of no duration has completed before its start is told: its completion switched the
    // clicks on again, and they stay on.
    if (Common::isZooming()) removeZoomInBtnAndOutBtnClickEvent();
    com::norrik::utils::MyDisplayObject::removeAllChildren(cloudSp);
    if (auto parent = cloudSp->parent()) TweenMax::killChildTweensOf(parent);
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
    appZoomOutHandler();
}

}  // namespace game::module::navigate
