/*
 * Runs the home harbour scene: the player's flag ship, a random choice of other players' ships and
 * the boss that may lie there. The layers and bindings are built once by init; startup turns the
 * role and nearby-ship bindings on for a visit and reset turns them off. A role leads to a ship
 * record, the record to a queued library, and the loader calls back to addShip or addOtherShip,
 * which draw. The boss takes a similar path from setBattleData or startup to bossHarborHandler.
 * Because loading takes time, that handler checks scene, harbour and boss again before it makes a
 * figure.
 */
#include "game/module/mainHarbor/MainHarbor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "com/norrik/utils/MyDrawUtil.h"
#include "com/norrik/utils/MyRandom.h"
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
#include "game/controls/MainHarborController.h"
#include "game/display/GameTextField.h"
#include "game/events/boss/HarborAttackBossEvent.h"
#include "game/events/harbor/HarborGetNearbyEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/RareColor.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::mainHarbor {

using common::Common;
using common::CommonNew;
using common::Constants;
using common::SceneName;
using rt::tween::TweenMax;
using utils::Initialization;
using utils::Log;
using vo::main::RoleVO;
using vo::shipyard::ShipSimpleVO;

RT_DEFINE_CLASS(MainHarbor, "game.module.mainHarbor.MainHarbor") {
    c.implements<IMainHarbor>()
        .staticInstance()
        .var(u"zoomInBtn", &MainHarbor::zoomInBtn)
        .var(u"zoomOutBtn", &MainHarbor::zoomOutBtn)
        .var(u"bossIcon1", &MainHarbor::bossIcon1);
}

namespace {

// Null when the static table is absent or holds no ship under the id; the callers test for it
// before they use the record.
rt::Ref<ShipSimpleVO> shipRecord(std::uint32_t flagshipId) {
    const auto table = common::StaticData::getInstance()->shipsStaticData();
    return table ? table->getValueByKey(rt::Value(flagshipId)).as<ShipSimpleVO>() : nullptr;
}

// One version serves the ship libraries of the player and of the others. Without a config or an
// entry it is empty.
rt::String fightUnitsVersion() {
    const auto& config = CommonNew::config();
    auto entry = config ? config->getResConfig(u"fightUnits") : nullptr;
    return entry ? entry->attribute(u"version") : rt::String(u"");
}

// The picture "battle.ships.<name>_R" as a clip; null when no loaded library holds it.
rt::Ref<rt::MovieClip> shipPicture(const rt::Ref<ShipSimpleVO>& ship) {
    if (!ship) return nullptr;
    return rt::as<rt::MovieClip>(Initialization::getInstance(u"battle.ships." + ship->name + u"_R"));
}

// The invisible hit box of a ship picture.
rt::Ref<rt::Sprite> hitSprite() {
    auto hit = rt::make<rt::Sprite>();
    // Alpha 0 keeps the fill unseen, yet the shape still counts as a hit area.
    hit->graphicsRef().beginFill(0x00FF00, 0);
    // Covers x 75 to 225 and y 65 to 175 in the ship's own space, whatever the outline of the
    // picture.
    hit->graphicsRef().drawRect(75, 65, 150, 110);
    hit->graphicsRef().endFill();
    // The box only lends its shape to the ship through setHitArea; it must not become a mouse
    // target itself.
    hit->setMouseEnabled(false);
    hit->setName(u"hit");
    return hit;
}

// Appends "<font color='COLOR'>TEXT</font>".
void appendFont(std::u16string& out, std::u16string_view color, std::u16string_view text) {
    out += u"<font color='";
    out += color;
    out += u"'>";
    out += text;
    out += u"</font>";
}

rt::String fontText(const rt::String& color, const rt::String& text) {
    std::u16string out;
    // The fixed markup takes 13 + 2 + 7 = 22 characters, so 26 leaves room to build the string in
    // one allocation.
    out.reserve(26 + color.length() + text.length());
    appendFont(out, color.view(), text.view());
    return rt::String(std::move(out));
}

// The layout properties of a ship's two labels (read once for all the ships of a scene).
MainHarbor::LabelLayout labelLayout(const ui::Layout& block) {
    return {block.entry(u"name").property(), block.entry(u"peerage").property()};
}

// A ship's two labels, dressed by the layout, in its text layer.
void addLabels(ShipSprite& sprite, const MainHarbor::LabelLayout& block) {
    auto name = rt::make<display::GameTextField>(0, false, false, u"left");
    // fillLabels finds the two labels again by these child names, so the strings must match there.
    name->setName(u"name");
    auto peerage = rt::make<display::GameTextField>(0, false, false, u"left");
    peerage->setName(u"peerage");
    Initialization::init(name, sprite.textSprit.get(), rt::null, block.name);
    Initialization::init(peerage, sprite.textSprit.get(), rt::null, block.peerage);
}

// The name and title line of a ship (its labels' texts), under the picture's wake marker. The
// labels of a reused ship keep a text they already show (set by this same code, with the format
// the layout gave them once).
void fillLabels(ShipSprite& sprite, double tx, double ty, const rt::Ref<RoleVO>& role, bool reused = false) {
    static const rt::String nameField = u"name", peerageField = u"peerage", space = u" ";
    const auto name = rt::as<display::GameTextField>(sprite.textSprit->getChildByName(nameField));
    const auto peerage = rt::as<display::GameTextField>(sprite.textSprit->getChildByName(peerageField));
    if (name) {
        static const rt::String none = u"";
        // Without a role the nickname is empty, and further down the title falls back to the
        // default with level 0.
        const rt::String& nickname = role ? role->nickname : none;
        if (!reused || name->text() != nickname) name->setText(nickname);
        name->setX(tx);
        // The labels hang below the marker: with the marker at (10, 40) the name goes to (10, 100)
        // and the title line to (10, 120).
        name->setY(ty + 60);
    }
    if (peerage) {
        // The title, then the level in white.
        std::u16string line(MainHarbor::getTitleStr(role ? role->tag_id : 0).view());
        line += space.view();
        // For level 12 the line becomes the coloured title, a space and Lv12 in the colour of
        // rarity 1.
        appendFont(line, MainHarbor::rareColor(1).view(),
                   std::u16string(u"Lv") + std::u16string(rt::toString(rt::Value(role ? role->level : 0u)).view()));
        // The whole marked-up line is compared, so a change of colour alone also sets the text
        // again. The comparison has to come before the line is moved away.
        if (!reused || peerage->currentText().view() != std::u16string_view(line))
            peerage->setHtmlText(rt::String(std::move(line)));
        peerage->setX(tx);
        peerage->setY(ty + 80);
    }
}

// The ship picture of a nearby ship (a bitmap in a holder on the ship layer); a ship class
// without a drawable picture leaves the holder empty.
void showPicture(ShipSprite& sprite, const rt::Ref<rt::BitmapData>& bitmap) {
    rt::Sprite& layer = *sprite.shipLayer;
    // Child 0 of the ship layer is the holder. A reused ship already has one, so its bitmap can be
    // exchanged in place.
    auto holder = layer.numChildren() ? rt::as<rt::Sprite>(layer.getChildAt(0)) : nullptr;
    if (!holder) {
        holder = rt::make<rt::Sprite>();
        layer.addChild(holder);
    }
    if (!bitmap) {
        // Emptied so that a reused ship does not keep the picture of the role it showed before.
        holder->removeChildren();
        return;
    }
    // Only the bitmap data is exchanged. Ships with the same picture name share one data object
    // from _shipPictures, so it must not be drawn into for a single ship.
    if (auto shown = holder->numChildren() ? rt::as<rt::Bitmap>(holder->getChildAt(0)) : nullptr)
        shown->setBitmapData(bitmap);
    else
        holder->addChild(rt::make<rt::Bitmap>(bitmap, u"auto", false));
}

// Uses the current target, the ship that the listener was added to, and returns an owning
// reference that a tween or handler can hold.
rt::Ref<ShipSprite> shipOf(rt::MouseEvent& e) {
    auto* ship = e.currentTargetAs<ShipSprite>();
    return ship ? ship->self<ShipSprite>() : nullptr;
}

bool featureShown(std::uint32_t feature) {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature);
}

}  // namespace

MainHarbor::MainHarbor(Token) {
    otherRoleVOArr = rt::make<rt::Array>();
    // Must exist before init binds bossVO, because setBattleData reads this list through
    // queueBoss.
    bossRes = rt::make<rt::Array>();
}

void MainHarbor::onCreated(Token) { init(); }

void MainHarbor::shipTween(const rt::Ref<rt::tween::TweenMax>& value) { _shipTween = value; }

void MainHarbor::init() {
    setName(u"mainHarbor");
    _coolDownVO = model::MainModelLocator::getInstance()->coolDown;
    _seaLayer = rt::make<rt::Sprite>();
    _seaLayer->setName(u"seaLayer");
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    Initialization::init(_bgLayer, this);
    // Added to the background layer first, so the sea lies beneath the harbour picture and the
    // ships that follow.
    _bgLayer->addChild(_seaLayer);

    mvc::control::FrontController::install<controls::MainHarborController>();

    _layout = ui::Layout(Constants::UIC_MAIN_HARBOR());
    _display = rt::as<rt::DisplayObjectContainer>(Initialization::getInstance(_layout.entry(u"mainCity4").key(u"view")));
    // An empty sprite takes the place of a missing picture, so addOtherShip can hide _display
    // without a null test.
    if (!_display) _display = rt::make<rt::Sprite>();
    _display->setName(u"display");
    Initialization::init(_display, _bgLayer.get());

    _roleShipSprite = rt::make<ShipSprite>();
    _roleShipSprite->setName(u"roleShipSprite");
    Initialization::init(_roleShipSprite, _bgLayer.get());
    _roleShipSprite->listeners.on(*_roleShipSprite, rt::MouseEvent::CLICK, this, &MainHarbor::showRoleInforHandler);
    _roleShipSprite->listeners.on(*_roleShipSprite, rt::MouseEvent::MOUSE_OVER, this, &MainHarbor::shipOverHandler);
    _roleShipSprite->listeners.on(*_roleShipSprite, rt::MouseEvent::MOUSE_OUT, this, &MainHarbor::shipOutHandler);
    // Needs the flag ship sprite made just above. The tween made here is used without a null test
    // by addShip, startup and reset.
    setTween();

    const auto& ui = Common::ui();
    if (const auto hud = ui->iGameUI()) {
        if (const auto sea = hud->seaBg()) {
            // The sea belongs to the game UI and is only borrowed; addChild takes it from the
            // parent it had, and startup fetches it again on a later visit.
            _seaLayer->addChild(sea);
            sea->setVisible(true);
            sea->setPaused(false);
        }
    }
    _seaLayer->setVisible(true);

    _layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});

    // Joins the background after the flag ship, so the other players' ships are drawn above it.
    otherShipLayer = rt::make<rt::Sprite>();
    otherShipLayer->setName(u"otherShipLayer");
    Initialization::init(otherShipLayer, _bgLayer.get());

    _main = mainVO();
    // The handles of these two bindings are kept because startup and reset switch them for each
    // visit; the boss binding below stays on.
    _updataFlagShipBind = _bindings.setter(_main, u"role", this, &MainHarbor::updataFlagShip);
    _nearbyHashMapChangeBind = _bindings.setter(_main, u"nearbyHashMap", this, &MainHarbor::nearbyHashMapChange);
    _vo = model::BossModelLocator::getInstance()->bossBattleVO;
    if (_vo)  // for the whole run, also while another scene is shown
        _bindings.setter(_vo, u"bossVO", this, &MainHarbor::setBattleData);
    // Both stay off until startup. Role changes made meanwhile are not lost to the scene, since
    // startup passes the current role to updataFlagShip itself.
    _updataFlagShipBind->unbind();
    _nearbyHashMapChangeBind->unbind();

    initPositionResize();
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

rt::Ref<rt::DisplayObject> MainHarbor::display() const { return _display; }

// Loader callbacks and resize events can arrive while another scene is shown, so handlers that
// depend on the harbour being visible ask this first.
bool MainHarbor::inHarbourScene() const {
    return _main && _main->nowScene() == static_cast<std::int32_t>(SceneName::MAIN_HARBOR);
}

// ---- flag ship ----

void MainHarbor::setTween() {
    // The place is set again on each call, while the tween below is made once and then only
    // resumed.
    _roleShipSprite->setX(Common::APP_WIDTH_DISTANCE + 660);
    _roleShipSprite->setY(Common::APP_HEIGHT_DISTANCE + 300);
    if (!_shipTween)
        _shipTween = TweenMax::fromTo(_roleShipSprite->shipLayer, 1.2, {{u"x", 0}, {u"y", 0}},
                                      {{u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1},
                                       {u"ease", rt::tween::Sine::easeInOut}});
    _shipTween->play();
}

// Reached through the role binding and directly from startup. It only queues the library; the
// drawing is left to addShip when the loader calls back.
void MainHarbor::updataFlagShip(const rt::Value& value) {
    const auto role = value.as<RoleVO>();
    if (!role) return;
    _shipSimpleVO = shipRecord(role->flagship_id);
    _roleVO = role;
    // With an unknown ship the method stops before loading, so whatever picture was drawn earlier
    // stays on the layer.
    if (!_shipSimpleVO) {
        if (CommonNew::debug()) utils::debug::Debug::trace(u"没有船？updataFlagShipID:", role->flagship_id);
        return;
    }
    const auto& res = CommonNew::res();
    if (!res) return;
    res->addRes(_shipSimpleVO->name, utils::ImgUrlUtil::getFightShip(_shipSimpleVO->name), Constants::RES_TYPE_CLA,
                fightUnitsVersion());
    // The weak callback does not keep the scene alive. addShip reads _shipSimpleVO when it runs,
    // so after a role change during loading it draws the newer ship.
    res->load(rt::weakly(this, &MainHarbor::addShip));
}

void MainHarbor::addShip() {
    auto& ship = *_roleShipSprite;
    // Both layers are emptied first, because each load draws the ship anew and pictures and labels
    // would otherwise pile up.
    ship.shipLayer->removeChildren();
    ship.textSprit->removeChildren();
    const ui::Layout block = _layout.entry(u"roleShip");
    const auto picture = shipPicture(_shipSimpleVO);
    // Without a picture the ship stays bare, and this call neither asks for the nearby ships nor
    // reports the scene complete.
    if (!picture) {
        Log::print(this, u"没有自己的船", _shipSimpleVO ? _shipSimpleVO->name : rt::String(u"null"));
        return;
    }
    picture->setName(u"ship");
    ship.shipLayer->addChild(picture);
    auto hit = hitSprite();
    ship.addChild(hit);
    ship.setHitArea(hit);
    // The ship then acts as one mouse target, so the click and hover listeners on the sprite
    // receive the events.
    ship.setMouseChildren(false);
    ship.setButtonMode(true);
    if (!_roleVO) _roleVO = _main->role();
    const auto tailingMarker = picture->getChildByName(u"tailing");
    addLabels(ship, labelLayout(block));
    // The labels take their place from the wake marker inside the picture; without a marker they
    // count from 0, which puts the name at y 60 and the title at y 80.
    fillLabels(ship, tailingMarker ? tailingMarker->x() : 0, tailingMarker ? tailingMarker->y() : 0, _roleVO);

    const ui::Layout tailing = ui::Layout::of(Constants::UIC_FIGHT(), u"rightTailing");
    const auto marker = rt::as<rt::DisplayObjectContainer>(picture->getChildByName(u"tailing"));
    if (auto wake = rt::as<rt::MovieClip>(Initialization::getInstance(tailing.key(u"view")))) {
        wake->setName(u"shipTailing");
        Initialization::init(wake, marker.get(), rt::null, tailing.property());
        // The wake starts hidden. Its handle stays in shipTailing, so it can be shown later
        // without a search through the picture.
        wake->setVisible(false);
        ship.shipTailing = wake;
    }
    _shipTween->play();
    // The other ships come after the flag ship: this either resumes those already drawn or asks
    // for new ones.
    loaderNearbyShip();
    if (ship.hasShip()) dispatchShowComplete();
}

void MainHarbor::dispatchShowComplete() {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"MainHarborShowComplete"));
}

rt::String MainHarbor::rareColor(std::int32_t rare) { return rareHtmlColor(rare); }

// Title id 0, a missing table and an unknown id all end in the default title, in the colour of
// rarity 1.
rt::String MainHarbor::getTitleStr(std::uint32_t tid) {
    if (tid != 0) {
        const auto table = common::StaticData::getInstance()->achievementStaticData();
        if (auto a = table ? table->getValueByKey(rt::Value(tid)).as<vo::achievement::AchievementVO>() : nullptr)
            return fontText(rareColor(static_cast<std::int32_t>(a->achieve_rare)), a->title);
    }
    return fontText(rareColor(1), common::lang(u"201329"));
}

// Serves the flag ship and the nearby ships alike. The glow tween runs on the ship sprite itself,
// so clearOtherShipLayer has to end it before a ship is used again.
void MainHarbor::shipOverHandler(rt::MouseEvent& e) {
    if (auto ship = shipOf(e)) TweenMax::to(ship, 0.2, {{u"glowFilter", rt::Value(utils::glow::shipVars(1))}});
}

void MainHarbor::shipOutHandler(rt::MouseEvent& e) {
    if (auto ship = shipOf(e)) TweenMax::to(ship, 0.2, {{u"glowFilter", rt::Value(utils::glow::shipVars(0))}});
}

void MainHarbor::showRoleInforHandler(rt::MouseEvent&) {
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    // Only the user id is filled in; without a role it keeps its default.
    if (const auto& role = _main->role()) vo->user_id = role->uid;
    rank::RankUserInfoWindow::show(rt::Value(vo));
}

// ---- banner and placement ----

void MainHarbor::showHarborName(const rt::String& name) {
    // Takes the former banner off the stage first, so that two names do not lie over each other.
    removeNameMc();
    nameMc = rt::as<rt::MovieClip>(Initialization::getInstance(u"font.harborBigName"));
    if (!nameMc) return;
    nameMc->setName(u"nameMc");
    nameMc->setScaleX(common::AppConfig::guss());
    nameMc->setScaleY(common::AppConfig::guss());
    // Held still while the name is filled in; gotoAndPlay then starts the animation at frame 2.
    nameMc->stop();
    const auto namemc = rt::as<rt::DisplayObjectContainer>(nameMc->getChildByName(u"namemc"));
    if (auto text = namemc ? rt::as<rt::TextField>(namemc->getChildByName(u"harborTxt")) : nullptr) {
        text->setText(name);
        auto format = rt::make<rt::TextFormat>();
        format->letterSpacing = 30;
        text->setDefaultTextFormat(format);
    }
    nameMc->setMouseEnabled(false);
    nameMc->setMouseChildren(false);
    // The banner sits in the UI's top layer, outside this module, so it does not go away with the
    // scene: reset has to remove it.
    Common::ui()->addToTopLayer(nameMc);
    nameMc->gotoAndPlay(2);
    nameMc->setX(CommonNew::gameStageWidth() / 2);
    // On a stage 600 high with UI scale 1 this gives 300 - 150 = 150.
    nameMc->setY(CommonNew::gameStageHeight() / 2 - 150 * Common::game_ui_scale());
}

void MainHarbor::removeNameMc() {
    // Only detaches the clip. The handle keeps pointing to it until the next banner takes its
    // place.
    if (nameMc && nameMc->parent()) nameMc->parent()->removeChild(nameMc);
}

void MainHarbor::initPositionResize(rt::Event*) {
    // The resize listener stays on while other scenes are shown, so the map drag and the layout
    // are touched only in the harbour.
    if (inHarbourScene()) {
        Common::ui()->startMapDrag(_bgLayer);
        auto parts = rt::make<rt::Array>();
        // The array carries no names, only positions. A boss or banner that does not exist goes in
        // as null, so the later entries keep their places.
        for (const rt::Value& v : {rt::Value(otherShipLayer), rt::Value(_bgLayer), rt::Value(_roleShipSprite),
                                   rt::Value(bossImg), rt::Value(_bossTweenMax.get()), rt::Value(self<MainHarbor>()),
                                   rt::Value(nameMc)})
            parts->push(v);
        common::UIPositionManager::getInstance()->initMainHarborHandler(parts);
    }
    // Centres the clear boss area in whatever scene is shown: on a stage 1000 wide, an area 350
    // wide starts at x 325.
    if (_bossBg) _bossBg->setX((CommonNew::gameStageWidth() - _bossBg->width()) / 2);  // none before a boss came
}

// ---- life cycle ----

void MainHarbor::startup() {
    Module::startup();
    _updataFlagShipBind->bind();
    _nearbyHashMapChangeBind->bind();
    const auto& ui = Common::ui();
    ui->startMapDrag(_bgLayer);
    if (_isShowName && _main->harbor()) showHarborName(_main->harbor()->title);

    // A boss that came while another scene was shown got no figure, because bossHarborHandler
    // stops outside the harbour. Its chain is therefore run again on entry, when the boss lies in
    // this harbour.
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (boss && _main->harbor() && boss->harbor_id == _main->harbor()->harbor_id) {
        queueBoss();
        if (const auto& res = CommonNew::res()) res->load(rt::weakly(this, &MainHarbor::bossHarborHandler));
        initBossBgHandler();
    }

    if (_main->ships()) {
        // Called by hand, since the role may have changed while the binding was off.
        updataFlagShip(rt::Value(_main->role()));
        if (const auto hud = ui->iGameUI())
            if (const auto sea = hud->seaBg()) {
                sea->setPaused(false);
                _seaLayer->addChild(sea);
                // Index 0 keeps the sea at the bottom of its layer when it is attached again.
                _seaLayer->setChildIndex(sea, 0);
            }
        _shipTween->play();
        initPositionResize();
        common::AppManager::getInstance()->initSceneIncreaseHandler(_bgLayer);
    } else {
        utils::debug::Debug::clear();
        utils::debug::Debug::trace(u"MainModelLocator.getInstance().main.ships is null?");
    }
}

// The picture may be ready before or after the scene is shown. addShip and this method each send
// the event when they find a ship, so listeners may hear it more than once in a visit.
void MainHarbor::onShowComplete() {
    if (_roleShipSprite->hasShip()) dispatchShowComplete();
}

void MainHarbor::reset() {
    Module::reset();
    _updataFlagShipBind->unbind();
    _nearbyHashMapChangeBind->unbind();
    Common::ui()->stopMapDrag(_bgLayer);
    // Lets loaderNearbyShip ask for ships again on the next visit.
    _isRequest = false;
    _shipTween->pause();
    removeNameMc();
    // The ships stay in their layer with their bobbing paused; loaderNearbyShip resumes it if the
    // harbour has not changed. A ship without a tween is passed over.
    for (std::int32_t i = 0; i < otherShipLayer->numChildren(); ++i)
        if (auto ship = rt::as<ShipSprite>(otherShipLayer->getChildAt(i)); ship && ship->tweenMax)
            ship->tweenMax->pause();
    if (const auto hud = Common::ui()->iGameUI())
        if (const auto sea = hud->seaBg()) sea->setPaused(true);
    // Takes the mouse listeners off the figure but leaves the figure itself; the next
    // bossHarborHandler replaces it when its checks pass.
    if (_vo && _vo->bossVO() && bossImg) removeBossListeners();
}

// ---- nearby ships ----

void MainHarbor::loaderNearbyShip() {
    const auto& harbor = _main->harbor();
    // When the ids agree, the ships already in the layer are kept: their tweens go on and nothing
    // is requested.
    if (harbor && harbor->harbor_id == _main->nowHarborID) {
        for (std::int32_t i = 0; i < otherShipLayer->numChildren(); ++i)
            if (auto ship = rt::as<ShipSprite>(otherShipLayer->getChildAt(i)); ship && ship->tweenMax)
                ship->tweenMax->play();
        return;
    }
    // The flag allows one request until reset clears it, however many times addShip runs. The boss
    // category asks for no ships.
    if (!_isRequest && sceneCategory != vo::harbor::HarborSimpleVO::BOSS_CATEGORY) {
        _isRequest = true;
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::harbor::HarborGetNearbyEvent>());
    }
    // Changing scene by the mouse wheel is switched off here and on again at the end of
    // addOtherShip, once the ships are drawn.
    Common::ui()->setMouseWheelSceneChangeHandler(false, u"loaderNearbyShip");
}

void MainHarbor::nearbyHashMapChange(const rt::Value& value) {
    _newNearbyHashMap = value.as<utils::HashMap>();
    showNearbyShips();
}

void MainHarbor::showNearbyShips() {
    // A null map leaves the ships that are already drawn as they are.
    if (!_newNearbyHashMap) return;
    otherRoleVOArr = rt::make<rt::Array>();
    const auto& res2 = CommonNew::res2();  // none before the loaders are made
    for (std::int32_t i = 0; i < _newNearbyHashMap->length(); ++i) {
        const auto role = _newNearbyHashMap->getValueByIndex(i).as<RoleVO>();
        if (!role) continue;
        // The role is kept even if its ship is unknown; addOtherShip looks the record up again and
        // passes over such a role.
        otherRoleVOArr->push(rt::Value(role));
        if (const auto ship = shipRecord(role->flagship_id)) {
            if (res2)
                res2->addRes(ship->name, utils::ImgUrlUtil::getFightShip(ship->name), Constants::RES_TYPE_CLA,
                             fightUnitsVersion());
        } else {
            utils::debug::Debug::clear();
            utils::debug::Debug::trace(u"showNearbyShips 没有船？updataFlagShip", role->flagship_id, u"role Id:",
                                       role->uid);
        }
    }
    // One load follows after the whole list is queued, so the layer is redrawn once and not for
    // each role.
    if (res2) res2->load(rt::weakly(this, &MainHarbor::addOtherShip));
}

void MainHarbor::addOtherShip() {
    // Must come first: it turns the ships of the last drawing into spares, which nearbyShip can
    // then hand out again.
    clearOtherShipLayer();
    // Shuffled, so with more roles than places the ships shown differ from one drawing to the
    // next.
    const auto roles = com::norrik::utils::MyRandom::randomArray(otherRoleVOArr);
    std::size_t count = roles ? roles->length() : 0;
    const bool bossHarbor = model::BossModelLocator::getInstance()->isBossHarbor();
    // In a boss harbour the picture is hidden and fewer ships are drawn, from a slot list of their
    // own.
    if (bossHarbor) {
        _display->setVisible(false);
        count = std::min(count, BOSS_HARBOR_SHIPS);
    }
    const std::vector<Slot>& slots = slotsOf(bossHarbor ? u"bossshipsLayer" : u"shipsLayer");
    const LabelLayout labels = labelLayout(_layout.entry(u"otherShip"));
    if (labels.name != _spareLabels.name || labels.peerage != _spareLabels.peerage) {
        // The spares wear the labels of another layout: none of them fits any more.
        _spareShips.clear();
        _spareLabels = labels;
    }
    // The bobbing of every ship (each with its own duration).
    const rt::tween::TweenVars bobbing{
        {u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1}, {u"ease", rt::tween::Sine::easeInOut}};
    const rt::String click = rt::MouseEvent::CLICK, over = rt::MouseEvent::MOUSE_OVER, out = rt::MouseEvent::MOUSE_OUT;
    const auto& own = _main->role();
    for (std::size_t i = 0; i < count; ++i) {
        const auto role = roles->get(i).as<RoleVO>();
        // A role that is passed over still uses up its index. With 8 roles, 5 slots and the
        // player's own role at index 2, slot 2 stays empty and four ships are drawn.
        if (!role || (own && role->uid == own->uid)) continue;
        if (i >= slots.size()) break;  // more roles than slots: the last slot is the last ship
        const Slot& slot = slots[i];
        const auto record = shipRecord(role->flagship_id);
        if (!record) continue;
        auto known = _shipPictures.find(record->name);
        // A ship picture is turned into a bitmap once per name, and later ships with that name
        // reuse it together with the place of its wake marker.
        if (known == _shipPictures.end()) {
            const auto picture = shipPicture(record);
            // Nothing is remembered for a missing picture, so the next drawing looks for it again.
            if (!picture) continue;
            const auto drawn = com::norrik::utils::MyDrawUtil::getBitmapSprite(picture);
            const auto bitmap = drawn->numChildren() ? rt::as<rt::Bitmap>(drawn->getChildAt(0)) : nullptr;
            const auto tailing = picture->getChildByName(u"tailing");
            known = _shipPictures
                        .emplace(record->name, ShipPicture{bitmap ? bitmap->bitmapData() : nullptr,
                                                           tailing ? tailing->x() : 0, tailing ? tailing->y() : 0})
                        .first;
        }
        // Built whole before it joins the layer, so the layer (and the scene above it) sees one
        // addition per ship.
        const rt::String& property = slot.property;
        bool reused = false;
        const auto sprite = nearbyShip(property, slot.name, labels, reused);
        fillLabels(*sprite, known->second.tailingX, known->second.tailingY, role, reused);
        showPicture(*sprite, known->second.bitmap);
        sprite->listeners.on(*sprite, click, this, &MainHarbor::shipClick);
        sprite->listeners.on(*sprite, over, this, &MainHarbor::shipOverHandler);
        sprite->listeners.on(*sprite, out, this, &MainHarbor::shipOutHandler);
        sprite->role = role;
        // A duration between 1 and 1.2 seconds lets the ships drift out of step with each other.
        const double duration = com::norrik::utils::MyRandom::randBetween(1, 1.2);
        // In the app the ships do not bob, so tweenMax may be null; the loops that pause and
        // resume test for that.
        if (!common::AppConfig::isApp())
            sprite->tweenMax = TweenMax::to(sprite->shipLayer, duration, bobbing);
        otherShipLayer->addChild(sprite);
        // The layout property is stored with the ship because nearbyShip later matches spares by
        // it.
        _drawnShips.push_back({property, sprite});
    }
    Common::ui()->setMouseWheelSceneChangeHandler(true, u"addOtherShip");
}

const std::vector<MainHarbor::Slot>& MainHarbor::slotsOf(const rt::String& layer) {
    // Each layer's slots are read from the layout once and kept, also when the list is empty.
    auto known = _slots.find(layer);
    if (known != _slots.end()) return known->second;
    // "ship0", "ship1", ... up to the first one missing.
    std::vector<Slot> slots;
    const ui::Layout block = _layout.entry(layer);
    for (std::size_t i = 0;; ++i) {
        rt::String name = u"ship" + rt::toString(rt::Value(static_cast<double>(i)));
        const ui::Layout slot = block.entry(name);
        // With ship0, ship1 and ship3 in the layout the list ends after two slots, so the
        // numbering must have no gaps.
        if (slot.empty()) break;
        slots.push_back({std::move(name), slot.property()});
    }
    return _slots.emplace(layer, std::move(slots)).first->second;
}

// Hands out a spare with the same layout property, or builds a new ship when there is none. The
// flag is set only for a spare, so the caller must pass it in as false.
rt::Ref<ShipSprite> MainHarbor::nearbyShip(const rt::String& property, const rt::String& slotName,
                                           const LabelLayout& labels, bool& reused) {
    for (auto it = _spareShips.begin(); it != _spareShips.end(); ++it) {
        if (it->property != property) continue;
        reused = true;
        // The reference is moved out before the erase, which makes the iterator invalid; the
        // method then returns without going on with the loop.
        auto sprite = std::move(it->sprite);
        _spareShips.erase(it);
        sprite->setName(slotName);
        Initialization::init(sprite, nullptr, rt::null, property);
        return sprite;
    }
    auto sprite = rt::make<ShipSprite>();
    sprite->setName(slotName);
    // No parent is given: addOtherShip adds the ship to the layer once it is complete.
    Initialization::init(sprite, nullptr, rt::null, property);
    addLabels(*sprite, labels);
    auto hit = hitSprite();
    sprite->addChild(hit);
    sprite->setHitArea(hit);
    sprite->setButtonMode(true);
    sprite->setMouseChildren(false);
    return sprite;
}

void MainHarbor::clearOtherShipLayer() {
    while (otherShipLayer->numChildren() > 0) {
        // Child 0 is taken each time because removing a child shifts the others down.
        const auto child = otherShipLayer->getChildAt(0);
        if (auto ship = rt::as<ShipSprite>(child)) ship->kill();
        otherShipLayer->removeChild(child);
    }
    // The ships drawn here wait for the next drawing, stripped of what this one gave them.
    for (auto& drawn : _drawnShips) {
        ShipSprite& ship = *drawn.sprite;
        if (ship.parent()) continue;  // taken elsewhere meanwhile: no longer this scene's
        // Ended before the filters are cleared; a hover tween still running would write its glow
        // back.
        TweenMax::killTweensOf(drawn.sprite);  // the hover glow
        ship.setFilterList({});
        // The bobbing may have stopped halfway, say at x 3. The next tween runs to the fixed value
        // 5, so it must start from 0 to cover the full distance.
        ship.shipLayer->setX(0);
        ship.shipLayer->setY(0);
        // Without a role shipClick ignores the ship, and a waiting spare holds on to no player's
        // data.
        ship.role = nullptr;
        _spareShips.push_back(std::move(drawn));
    }
    _drawnShips.clear();
}

void MainHarbor::shipClick(rt::MouseEvent& e) {
    const auto ship = shipOf(e);
    // The role was stored when the ship was drawn, so the window opens for the player whose name
    // the ship shows.
    if (!ship || !ship->role) return;
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    vo->user_id = ship->role->uid;
    rank::RankUserInfoWindow::show(rt::Value(vo));
}

// ---- boss ----

bool MainHarbor::checkCanAddBossRes() const {
    // Despite the name, true means that this boss is already noted in bossRes. Callers act on
    // false: queueBoss then queues the library and bossHarborHandler notes the name.
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss || !boss->bossSimpleVO()) return false;
    for (std::size_t i = 0; i < bossRes->length(); ++i)
        if (rt::toString(bossRes->get(i)) == boss->bossSimpleVO()->name) return true;
    return false;
}

void MainHarbor::queueBoss() {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss || !boss->bossSimpleVO() || checkCanAddBossRes()) return;
    const rt::String& name = boss->bossSimpleVO()->name;
    // The name goes into a URL here and into a class name in bossHarborHandler, so one that fails
    // the check is logged and not queued.
    if (!model::FightModelLocator::isSafeAssetName(name)) {
        Log::print(this, u"refused boss name", name);
        return;
    }
    if (const auto& res = CommonNew::res())
        res->addRes(name, utils::ImgUrlUtil::getBoss(name), Constants::RES_TYPE_CLA, u"1");
}

void MainHarbor::setBattleData(const rt::Value& value) {
    if (const auto hud = Common::ui()->iGameUI()) (void)hud->bossInfo();
    const auto boss = value.as<vo::boss::BossVO>();
    if (!boss) return;
    // Queued before the load below, so that the loader has the library when bossHarborHandler is
    // called back.
    queueBoss();
    initBossBgHandler();
    if (const auto& res = CommonNew::res()) res->load(rt::weakly(this, &MainHarbor::bossHarborHandler));
}

void MainHarbor::initBossBgHandler() {
    // The area is made once; later calls only place it again.
    if (!_bossBg) {
        _bossBg = rt::make<rt::Sprite>();
        _bossBg->setName(u"bossBg");
        _bossBg->graphicsRef().beginFill(0x000000, 1);
        _bossBg->graphicsRef().drawRect(0, 0, 350, 170);
        _bossBg->graphicsRef().endFill();
        _bossBg->setWidth(350);
        _bossBg->setHeight(170);
        Initialization::init(_bossBg, this);
        _bossBg->on(rt::MouseEvent::CLICK, this, &MainHarbor::attackBossHandler);
        // The fill is opaque but the sprite is transparent, so the area is unseen and can still be
        // clicked.
        _bossBg->setAlpha(0);
        _bossBg->setButtonMode(true);
    }
    _bossBg->setX((CommonNew::gameStageWidth() - _bossBg->width()) / 2);
    _bossBg->setY(100);
}

// Covers only the listeners put on the figure; the click listener of the clear area stays.
void MainHarbor::removeBossListeners() { _bossListeners.clear(); }

void MainHarbor::bossHarborHandler() {
    const auto& ui = Common::ui();
    ui->hideLoadBar();
    guide::GuideManager::getInstance()->checkData();
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    // The two steps above run in any scene. From here on the harbour must be shown and the boss
    // still known, which may have changed during loading.
    if (!inHarbourScene() || !boss || !boss->bossSimpleVO()) return;
    const rt::String name = boss->bossSimpleVO()->name;
    // Noted even if the boss lies in another harbour, so that queueBoss does not queue the same
    // library again.
    if (!checkCanAddBossRes()) bossRes->push(rt::Value(name));
    const auto hud = ui->iGameUI();
    const auto info = hud ? hud->bossInfo() : nullptr;
    if (hud) hud->setBossBattleDisplay(true, true);
    const auto& harbor = _main->harbor();
    // A figure needs a living boss, at least 1 left on its timer and the shown harbour to be the
    // boss's own. Otherwise an earlier figure is left as it is.
    if (!(boss->life > 0 && info && info->bossLeftTime() >= 1 && harbor && harbor->harbor_id == boss->harbor_id))
        return;
    if (bossImg && bossImg->parent()) bossImg->parent()->removeChild(bossImg);
    removeBossListeners();
    bossImg = nullptr;
    // The clear area takes the mouse again until a clickable figure is known, so without a figure
    // class the boss can still be attacked through it.
    if (_bossBg) _bossBg->setMouseEnabled(true);
    auto figure = rt::as<rt::MovieClip>(Initialization::getInstance(u"boss." + name));
    if (!figure) {
        if (!_noBossClassLogged) Log::print(this, u"no boss figure", name);
        _noBossClassLogged = true;
        return;
    }
    bossImg = figure;
    bossImg->setName(u"bossImg");
    Initialization::init(bossImg, this);
    // Moved to the top of this module, above the clear area.
    setChildIndex(bossImg, numChildren() - 1);
    // Has to follow the adding of the figure, because setBossImgVisible does nothing for a picture
    // that this module does not contain.
    setBossImgVisible(model::BossModelLocator::getInstance()->isBossHarbor() && boss->life > 0 &&
                      info->bossLeftTime() >= 1);
    bossImg->setButtonMode(true);
    common::AppManager::getInstance()->initIncreaseUIByGolbaHandler(bossImg);
    const double s = common::AppConfig::APP_GOLBA_SCALE(), w = CommonNew::gameStageWidth();
    const ui::Layout place = _layout.entry(u"bossImg");
    rt::Ref<rt::EventDispatcher> target;
    // On a stage 1000 wide at scale 1, B_0001 goes to x 350 and B_0002 to x 200. Another name
    // keeps the place it has and gets no target, so the clear area remains its control.
    if (name == u"B_0001") {
        bossImg->setX((w - 300 * s) / 2);
        bossImg->setY(place.integer(u"bossY") * s);
        target = bossImg;
    } else if (name == u"B_0002") {
        bossImg->setX((w - 600 * s) / 2);
        bossImg->setY(place.integer(u"bossY2") * s);
        if (auto fog = rt::as<rt::InteractiveObject>(bossImg->getChildByName(u"foglayer"))) {
            // The fog gives up the mouse, so clicks are left to the ship layer, which carries the
            // listeners.
            fog->setMouseEnabled(false);
            if (auto c = rt::as<rt::DisplayObjectContainer>(fog)) c->setMouseChildren(false);
        }
        target = bossImg->getChildByName(u"shiplayer");
    }
    // The figure is the boss's control where it shows: the clear area behind it, the figure's
    // stand-in, then takes no mouse (one tap, one attack, on the figure the player sees).
    if (_bossBg) _bossBg->setMouseEnabled(!target);
    if (target) {
        _bossListeners.on(*target, rt::MouseEvent::CLICK, this, &MainHarbor::attackBossHandler);
        _bossListeners.on(*target, rt::MouseEvent::MOUSE_OVER, this, &MainHarbor::mouseOverHandler);
        _bossListeners.on(*target, rt::MouseEvent::MOUSE_OUT, this, &MainHarbor::mouseOutHandler);
    }
    // The former tween belongs to the figure just removed, so it is ended before a new one is
    // made.
    _bossTweenMax.kill();
    const double duration = com::norrik::utils::MyRandom::randBetween(1, 1.2);
    // Starts from the final place, so it comes after the placing above: a figure at x 350 sways
    // between 350 and 355.
    _bossTweenMax = contains(bossImg) ? TweenMax::to(bossImg, duration,
                                                     {{u"x", bossImg->x() + 5}, {u"y", bossImg->y() + 5},
                                                      {u"yoyo", true}, {u"repeat", -1},
                                                      {u"ease", rt::tween::Sine::easeInOut}})
                                      : nullptr;
}

void MainHarbor::setBossImgVisible(bool flag) {
    // The clear area follows the flag alone, while the figure must also meet the conditions below.
    if (_bossBg) _bossBg->setVisible(flag);  // none before a boss came
    if (Common::IS_SHOW_SAIL_MOVIE() && bossImg) {
        // Duration 0 hides the figure at once during the sail movie; autoAlpha also makes it
        // invisible at 0, so it takes no mouse.
        TweenMax::to(bossImg, 0, {{u"autoAlpha", 0}});
        return;
    }
    if (!bossImg || !contains(bossImg)) return;
    // The flag is only a wish. Unless every condition below holds, the figure fades to 0 over the
    // same two seconds.
    double alpha = 0;
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    const auto& ui = Common::ui();
    const auto hud = ui->iGameUI();
    const auto info = hud ? hud->bossInfo() : nullptr;
    if (flag && inHarbourScene() && boss && boss->life > 0 && _main->harbor() &&
        boss->harbor_id == _main->harbor()->harbor_id && info && info->bossLeftTime() > 0 &&
        featureShown(feature::FeatureName::HARBOR_BOSS))
        alpha = 1;
    TweenMax::to(bossImg, 2, {{u"autoAlpha", alpha}});
}

void MainHarbor::mouseOverHandler(rt::MouseEvent& e) {
    // Uses the target, not the current target as the ships do, so the glow lands on the object
    // under the pointer, which may be a part of the figure.
    if (auto t = e.target() ? e.target()->self() : nullptr) TweenMax::to(t, 0.2, {{u"glowFilter", rt::Value(utils::glow::vars(utils::glow::HOVER_COLOR, 1, 5, 3))}});
}

void MainHarbor::mouseOutHandler(rt::MouseEvent& e) {
    if (auto t = e.target() ? e.target()->self() : nullptr) TweenMax::to(t, 0.2, {{u"glowFilter", rt::Value(utils::glow::vars(utils::glow::HOVER_COLOR, 0, 5, 3))}});
}

// Serves both the figure and the clear area, so the scene and the boss are tested here and not by
// the callers.
void MainHarbor::attackBossHandler(rt::MouseEvent&) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!inHarbourScene() || !boss) return;
    const auto& ui = Common::ui();
    const auto hud = ui->iGameUI();
    const auto arena = hud ? hud->bossBattleArena() : nullptr;
    // Makes an empty cooldown record when there is none, since the last branch passes it on and
    // reads its first queue.
    if (!_coolDownVO->boss()) _coolDownVO->boss(rt::make<vo::main::CoolDownSimpleVO>());
    if (!arena) return;
    // Time left in the arena comes before the boss's life: a player who meets both conditions sees
    // the first message only.
    if (arena->fixLeftTime() > 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501016")), u"");
    } else if (boss->life <= 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501018")), u"");
    } else {
        const auto& cd = _coolDownVO->boss();
        // The attack is not sent from here. The cooldown check receives requestFun as a weak
        // callback, which does nothing to keep the scene alive while the check is open.
        common::CDRequestManager::getInstance()->checkCDDO(common::lang(u"2501034"), cd, arena->leftTime(),
                                                           vo::main::CoolDownSimpleVO::BOSS_TYPE, vo::main::firstQueueOrdinal(cd),
                                                           rt::weakly(this, &MainHarbor::requestFun), true);
    }
}

// Passes the outcome of the cooldown check on unchanged inside the attack event.
void MainHarbor::requestFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::boss::HarborAttackBossEvent>(autoCD));
}

}  // namespace game::module::mainHarbor
