/*
 * Drives one ship of the battle screen from report records. The constructor builds the fixed parts
 * once and hides the ship; init then swaps in the figure, texts, icon and bars for a record, and
 * may be called again for the next one. setState sets the current numbers and overlays,
 * setBattleRoundTargetVo adds changes to them, and the hover tip reads the result. The bob moves
 * _shipLayer while the recoil moves the figure inside it, so the two never write the same object.
 * Most helpers depend on battleShipVO, which init stores before it picks a figure.
 */
#include "game/module/fight/ship/Ship.h"

#include <algorithm>
#include <cmath>

#include "assets/Symbols.h"
#include "com/norrik/utils/MyRandom.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/module/corps/ICorps.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/ship/CaptainSkillPanel.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/ui/Layout.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight::ship {

using common::Constants;
using rt::tween::TweenMax;
using utils::Initialization;

RT_DEFINE_CLASS(Ship, "game.module.fight.ship.Ship") {}

namespace {

// Layers take no mouse input, so hovering is decided by the "hit" sprite alone. Each call adds on
// top of the children already there, which makes the order of calls the drawing order.
rt::Ref<rt::Sprite> layer(Ship& ship, const rt::String& name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    s->setMouseChildren(false);
    s->setMouseEnabled(false);
    ship.addChild(s);
    return s;
}

rt::Ref<display::GameTextField> text(rt::DisplayObjectContainer& parent, const rt::String& name,
                                     const rt::String& property) {
    auto field = rt::make<display::GameTextField>();
    field->setName(name);
    Initialization::init(field, &parent, rt::null, property);
    return field;
}

ui::Layout fight(const rt::String& path) { return ui::Layout::of(Constants::UIC_FIGHT(), path); }

// A null clip gives null, so callers test the result and a flag without the bars is simply left
// alone.
rt::Ref<rt::MovieClip> childClip(const rt::Ref<rt::MovieClip>& clip, const char16_t* name) {
    return clip ? rt::as<rt::MovieClip>(clip->getChildByName(name)) : nullptr;
}

void setBars(const rt::Ref<rt::MovieClip>& flag, std::int32_t frame) {
    for (const char16_t* name : {u"doingBar", u"mainBar"})
        if (auto bar = childClip(flag, name)) bar->gotoAndStop(frame);
}

void killTweens(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) TweenMax::killTweensOf(obj, false);
}

// One state overlay: the report's label, the member that caches its clip, and the sheet and
// position used to make it. The member pointer lets setState and clearState walk one table instead
// of naming each field.
struct OverlayRow {
    const char16_t* label;
    rt::Ref<rt::kit::GBitmapMovieClip> Ship::*field;
    const char16_t* sheet;
    std::uint32_t width, height, extra;
    double x, y;
};

// Positions are relative to _magicLayer, the parent of the overlays. A new state needs a row here
// and a member in Ship; both loops then pick it up.
const OverlayRow kOverlays[] = {
    {u"FIRE", &Ship::_fireMc, u"fight.state.Fire", 200, 200, 0, -50, -50},
    {u"CHAOS", &Ship::_chaosMc, u"fight.state.Chaos", 150, 150, 0, -35, -35},
    {u"HIGH", &Ship::_highMc, u"fight.state.High", 200, 200, 0, -50, -50},
    {u"BACK", &Ship::_backMc, u"fight.state.Back", 200, 200, 0, -50, -50},
    {u"OFFSET", &Ship::_offsetMc, u"fight.state.Offset", 200, 200, 0, -50, -50},
    {u"LEAK", &Ship::_leakMc, u"fight.state.Leak", 250, 200, 0, -5, -30},
    {u"LACKING", &Ship::_lackingMc, u"fight.state.Lacking", 200, 200, 30, -50, -50},
    {u"DISPEL", &Ship::_iceMc, u"fight.state.Dispel", 200, 200, 30, -60, -80},
    {u"STRONG", &Ship::_strongMc, u"fight.state.Strong", 200, 200, 30, -50, -50},
    {u"POWER", &Ship::_powerMc, u"fight.state.Power", 200, 200, 30, -50, -50},
};

}  // namespace

// The layers come first so that they lie beneath the texts, flag, icon and hover area. The flag
// has to be laid out before the grade icon and the saved positions, as both are read from it.
Ship::Ship(bool isDef) : _isDef(isDef) {
    _magicLayerFloor = layer(*this, u"magicLayerFloor");
    _shipLayer = layer(*this, u"shipLayer");
    _magicLayer = layer(*this, u"magicLayer");

    _hideMC = rt::as<rt::MovieClip>(Initialization::getInstance(u"fight.effect.ShipDeath"));
    // An empty clip stands in when the symbol can't be made, because setHide and clear use _hideMC
    // without a null test.
    if (!_hideMC) _hideMC = rt::make<rt::MovieClip>();
    _hideMC->setName(u"hideMC");
    _hideMC->setVisible(false);
    _hideMC->setX(-22);
    _hideMC->setY(-68);
    _magicLayer->addChild(_hideMC);

    setVisible(false);
    setMouseEnabled(false);
    const auto flagElement = fight(isDef ? u"defFlag" : u"attFlag");

    _titleText = text(*this, u"titleText", fight(u"titleText").property());
    _captionText = text(*_magicLayer, u"captionText", fight(u"captionText").property());

    _flagView = rt::as<rt::MovieClip>(Initialization::getInstance(flagElement.key(u"view")));
    // As with _hideMC, an empty clip keeps the later unguarded uses of _flagView valid; its bars
    // are then missing, which setBars tolerates.
    if (!_flagView) _flagView = rt::make<rt::MovieClip>();
    _flagView->setVisible(false);
    _flagView->setName(u"flagView");
    Initialization::init(_flagView, this, rt::null, flagElement.property());
    if (auto doing = childClip(_flagView, u"doingBar")) {
        doing->gotoAndStop(100);
        doing->setAlpha(0.5);
    }
    if (auto main = childClip(_flagView, u"mainBar")) main->gotoAndStop(100);

    _gradeLoader = rt::make<components::GameLoader>(u"", 26, 26, true, false);
    _gradeLoader->setName(u"gradeLoader");
    // Derived from the flag's laid-out position: a flag at x 40, y 10 puts the icon at x 16, y 11.
    _gradeLoader->setX(_flagView->x() - 24);
    _gradeLoader->setY(_flagView->y() + 1);
    addChild(_gradeLoader);

    _flagText = text(*_flagView, u"flagText", flagElement.entry(u"text").property());
    _flagText->setVisible(true);

    _hit = rt::make<rt::Sprite>();
    _hit->setName(u"hit");
    addChild(_hit);
    // The fill is nearly transparent but still drawn, which gives the sprite a shape the mouse can
    // hit without covering the ship.
    _hit->graphicsRef().beginFill(0x00FF00, 0.01);
    _hit->graphicsRef().drawRect(20, 20, 75, 55);
    _hit->graphicsRef().endFill();
    _listeners.on(*_hit, rt::MouseEvent::MOUSE_OVER, this, &Ship::onOver);
    _listeners.on(*_hit, rt::MouseEvent::MOUSE_OUT, this, &Ship::onOut);

    // Remembers the layout positions, since init moves the flag and title for one boss and must
    // put them back for the next ship.
    initX = _flagView->x();
    initY = _flagView->y();
    initTextX = _titleText->x();
    initTextY = _titleText->y();
}

// The bubble is a child of the ship's parent, not of the ship, so it would stay on screen unless
// it is taken off here. It may never have been made or added, hence both tests.
Ship::~Ship() {
    killTweens(_shipLayer);
    killTweens(_target);
    if (_captainSkillPanel) {
        killTweens(_captainSkillPanel);
        if (auto parent = _captainSkillPanel->parent()) parent->removeChild(_captainSkillPanel);
    }
}

// Rounds down and clamps to 1..100. Sailors 37 of 120 give 30.83, so frame 30; 1 of 500 gives 0,
// raised to 1; 150 of 120 gives 125, cut to 100.
std::int32_t Ship::barFrame(double sailors, double full) {
    if (full == 0) return 100;
    const double frame = std::floor(sailors / full * 100);
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends at 1 and never reaches the integer cast.
    if (!(frame >= 1)) return 1;
    return static_cast<std::int32_t>(std::min(frame, 100.0));
}

// Slots up to 100 are the left side, 101 and above the right. Like the model tests below, it
// answers false until init has stored a record.
bool Ship::isLeft() const { return battleShipVO && battleShipVO->slot <= 100; }
bool Ship::isB() const {
    return battleShipVO && com::norrik::utils::MyString::hasMaskString(battleShipVO->model, u"B");
}
bool Ship::isT() const {
    return battleShipVO && com::norrik::utils::MyString::hasMaskString(battleShipVO->model, u"T");
}
bool Ship::isM() const {
    return battleShipVO && com::norrik::utils::MyString::hasMaskString(battleShipVO->model, u"M");
}

void Ship::killBob() {
    _yoyoTweenMax.kill();
    _yoyoTweenMax = nullptr;
}

// Starts the endless sway of _shipLayer, with a duration drawn anew from 1 to 1.5 on each call. M
// and T models get no sway and have their wake hidden. A running bob is killed first, so repeated
// calls don't stack tweens.
void Ship::startBob() {
    const double d = com::norrik::utils::MyRandom::randBetween(1, 1.5);
    if (isM() || isT()) {
        // Only some figures have a wake.
        if (_tailing) _tailing->setVisible(false);
        return;
    }
    if (common::AppConfig::isApp()) return;
    killBob();
    _yoyoTweenMax = TweenMax::to(_shipLayer, d,
                                 {{u"x", 5}, {u"y", 3}, {u"yoyo", true}, {u"repeat", -1},
                                  {u"ease", rt::tween::Sine::easeInOut}});
    if (_tailing) _tailing->setVisible(true);
}

// Clears the previous ship first, so a null record leaves the slot hidden. After that, everything
// an earlier record may have changed is set again.
void Ship::init(const rt::Ref<vo::battle::BattleShipVO>& value) {
    clear();
    if (!value) return;
    setVisible(true);
    // The skill panel is made by the first captain skill.
    if (_captainSkillPanel) _captainSkillPanel->setVisible(false);
    _flagView->setVisible(true);
    _hit->setVisible(true);
    _gradeLoader->setVisible(true);
    // Keeps the hover area above all other children, so none of them can cover it.
    setChildIndex(_hit, numChildren() - 1);

    if (value->grade < 1) {
        _gradeLoader->setVisible(false);
    } else {
        _gradeLoader->loadElement(utils::ImgUrlUtil::getIcon(u"grade" + rt::numberToString(value->grade)));
        // Only grades 1 to 5 have a tip text: grade 3 gives key "050428", grade 5 gives "050430".
        if (value->grade <= 5)
            utils::ToolTipUtil::getInstance(_gradeLoader)
                ->setToolTip(common::lang(u"0504" + rt::numberToString(25 + value->grade)));
    }

    const rt::String title = value->title.isNull() ? rt::String(u"") : value->title;
    _titleText->setText(ForceInfo::shipName(title));
    _titleText->setColor(vo::item::ItemBasicVO::rareColor(value->rare()));
    _captionText->setText(value->caption.isNull() ? rt::String(u"") : value->caption);
    // Title and caption exclude each other: the caption shows only when the record has no title.
    _titleText->setVisible(!title.isEmpty());
    _captionText->setVisible(title.isEmpty());

    // Must be stored before isB below and startBob at the end, which read the model from it.
    battleShipVO = value;
    nowSailors = value->sailors;
    nowMp = rt::toInt32(static_cast<double>(value->mp));
    nowSupply = value->supply;

    // Undoes the shift that model B_0002 gives the flag and title.
    _flagView->setX(initX);
    _flagView->setY(initY);
    _titleText->setX(initTextX);
    _titleText->setY(initTextY);

    const rt::String model = value->model.isNull() ? rt::String(u"") : value->model;
    _tailing = nullptr;
    rt::Ref<rt::MovieClip> figure;
    if (isB()) {
        // Boss figures are also tweened by the corps and harbour modules; those tweens are stopped
        // before the figure for this ship is made.
        const auto& ui = common::Common::ui();
        if (auto corps = ui->iCorps())
            if (auto tween = corps->bossTweenMax()) tween->kill();
        if (auto harbor = ui->iMainHarbor())
            if (auto tween = harbor->bossTweenMax()) tween->kill();
        figure = assets::Symbols::createFromData<rt::MovieClip>(assets::Symbols::idName(u"boss.", model));
        const auto bossImg = ui::Layout::of(Constants::UIC_MAIN_HARBOR(), u"bossImg");
        if (figure && model == u"B_0001") {
            figure->setX(bossImg.integer(u"fightX"));
            figure->setY(bossImg.integer(u"fightY"));
        } else if (figure && model == u"B_0002") {
            figure->setX(bossImg.integer(u"fightX2"));
            figure->setY(bossImg.integer(u"fightY2"));
            const double specialX = bossImg.integer(u"specialX"), specialY = bossImg.integer(u"specialY");
            _flagView->setX(specialX);
            _flagView->setY(specialY);
            // The title moves by the same offset as the flag, which keeps their distance. With
            // initX 40 and specialX 60, it goes 20 to the right of initTextX.
            _titleText->setX(initTextX + (specialX - initX));
            _titleText->setY(initTextY + (specialY - initY));
        }
        _shipLayer->removeChildren();
        killBob();
        // A killed bob can leave the layer part way through its sway, so its position is reset
        // after the kill, not before.
        _shipLayer->setX(0);
        _shipLayer->setY(0);
        if (figure) {
            _shipLayer->addChildAt(figure, 0);
            TweenMax::to(figure, 2, {{u"autoAlpha", 1}});
        }
        _target = figure;
    } else {
        // An empty stem means the model gives no usable symbol name; the figure then stays null
        // and the ship is shown without one. Otherwise the side picks the symbol: slot 7 takes the
        // "_L" figure, slot 101 the "_R" one.
        const rt::String stem = assets::Symbols::idName(u"battle.ships.", model);
        const bool left = value->slot < 101;
        if (!stem.isEmpty())
            figure = assets::Symbols::createFromData<rt::MovieClip>(stem + (left ? u"_L" : u"_R"));
        if (figure) {
            // clear adds the same 110 and 100 back when it removes the figure, so the two places
            // must change together.
            figure->setX(figure->x() - 110);
            figure->setY(figure->y() - 100);
        }
        _shipLayer->removeChildren();
        killBob();
        _shipLayer->setX(0);
        _shipLayer->setY(0);
        if (figure) {
            _shipLayer->addChild(figure);
            if (!common::AppConfig::isApp()) {
                const auto wake = fight(left ? u"leftTailing" : u"rightTailing");
                // The wake is placed inside the figure's "tailing" child. Without that child or
                // the wake clip, _tailing stays null and the ship has no wake.
                auto marker = rt::as<rt::DisplayObjectContainer>(figure->getChildByName(u"tailing"));
                if (auto clip = rt::as<rt::MovieClip>(Initialization::getInstance(wake.key(u"view"))); clip && marker) {
                    clip->setName(u"shipTailing");
                    Initialization::init(clip, marker.get(), rt::null, wake.property());
                    _tailing = clip;
                }
            }
            _shipLayer->setChildIndex(figure, 0);
        }
        _target = figure;
    }

    _flagView->setVisible(true);
    _flagText->setVisible(true);
    // Full is the default, so a record with full_sailors 0 keeps full bars and is not logged.
    setBars(_flagView, 100);
    if (value->full_sailors != 0) {
        setBars(_flagView, barFrame(value->sailors, value->full_sailors));
        utils::Log::print(this, u"ship", rt::Value(value->slot), rt::Value(value->sailors),
                          rt::Value(static_cast<double>(value->full_sailors)));
    }
    startBob();
}

// Replaces the current numbers and overlays with those of the record. With effects switched off,
// or before init, the numbers are still taken for the hover tip, but nothing is drawn.
void Ship::setState(const rt::Ref<vo::battle::BattleShipStateVO>& value) {
    clearState();
    if (!value) return;
    nowMp = value->mp;
    nowSailors = value->sailors;
    nowSupply = value->supply;
    if (model::FightModelLocator::getInstance()->isCloseEffect() || !battleShipVO) return;
    fullMorale();
    if (!value->effects) return;
    for (const rt::Value& v : value->effects->items()) {
        const rt::String label = rt::toString(v);
        for (const OverlayRow& row : kOverlays) {
            if (label != row.label) continue;
            // A reference to the member itself, so the clip made below is cached there and later
            // states only show and unpause it. A label found in no row is ignored.
            auto& overlay = this->*row.field;
            if (!overlay) {
                auto frames = utils::BitmapDataArrayCacheManager::getInstance()->getBitmapDataArray(
                    row.sheet, row.width, row.height, row.extra);
                overlay = rt::make<rt::kit::GBitmapMovieClip>(std::move(frames), std::vector<rt::Ref<rt::FrameLabel>>{},
                                                              true);
                overlay->setName(rt::String(row.label).toLowerCase() + u"Mc");
                overlay->setVisible(false);
                overlay->setX(row.x);
                overlay->setY(row.y);
                _magicLayer->addChild(overlay);
            }
            overlay->setVisible(true);
            overlay->setPaused(false);
        }
    }
}

// Hides and pauses the overlays rather than removing them, so setState can reuse them. Those not
// made yet are skipped.
void Ship::clearState() {
    for (const OverlayRow& row : kOverlays) {
        if (const auto& overlay = this->*row.field) {
            overlay->setVisible(false);
            overlay->setPaused(true);
        }
    }
    for (const auto& clip : {_fullMcUp, _fullMcFloor}) {
        if (!clip) continue;
        clip->setVisible(false);
        clip->gotoAndStop(1);
    }
}

// Shows the full-morale effect from 100 nowMp up, one clip above the figure and one beneath it.
// Each call restarts both at frame 1; hiding them is left to clearState.
void Ship::fullMorale() {
    if (nowMp < 100) return;
    auto make = [](const char16_t* name, rt::Sprite& parent) {
        auto clip = rt::as<rt::MovieClip>(Initialization::getInstance(name));
        if (!clip) return clip;
        clip->setVisible(false);
        clip->setX(-30);
        clip->setY(-45);
        parent.addChild(clip);
        return clip;
    };
    if (!_fullMcUp) _fullMcUp = make(u"fight.state.FullUp", *_magicLayer);
    if (!_fullMcFloor) _fullMcFloor = make(u"fight.state.FullFloor", *_magicLayerFloor);
    for (const auto& clip : {_fullMcUp, _fullMcFloor}) {
        if (!clip) continue;
        clip->setVisible(true);
        clip->gotoAndPlay(1);
    }
}

// Adds changes to the numbers, where setState overwrites them. With nowMp 80, an effect_mp of 25
// gives 105 and starts the full-morale clips.
void Ship::setBattleRoundTargetVo(const rt::Ref<vo::battle::BattleRoundTargetVO>& value) {
    if (!value) return;
    nowMp += value->effect_mp;
    nowSupply += value->effect_supply;
    battleRoundTargetVo = value;
    fullMorale();
}

// Plays the sinking clip in place of the ship. The clip sits in _magicLayer, so it stays visible
// while the figure is hidden; clear rewinds it for the next ship.
void Ship::setHide() {
    _flagView->setVisible(false);
    _titleText->setVisible(false);
    _captionText->setVisible(false);
    // The figure exists once the ship was drawn.
    if (_target) _target->setVisible(false);
    _hideMC->setVisible(true);
    _gradeLoader->setVisible(false);
    _hideMC->gotoAndPlay(1);
    _hit->setVisible(false);
    killBob();
    clearState();
}

// Jolts the figure away and back: (-5, +5) on the left side, (+5, -5) on the right. One run plus 3
// repeats with yoyo makes four legs of 0.2 seconds, so it ends where it began after 0.8 seconds.
void Ship::isbombardShip() {
    if (!battleShipVO || !_target) return;
    const bool left = battleShipVO->slot <= 100;
    const double x = _target->x() + (left ? -5 : 5);
    const double y = _target->y() + (left ? 5 : -5);
    _yoyoTweenMaxBom = TweenMax::to(_target, 0.2,
                                    {{u"x", x}, {u"y", y}, {u"yoyo", true}, {u"repeat", 3},
                                     {u"ease", rt::tween::Sine::easeInOut},
                                     {u"onComplete", rt::tween::Callback(rt::weakly(this, &Ship::onRecoilComplete))}});
}

void Ship::onRecoilComplete() { startBob(); }

// Needs a record with a partner, otherwise nothing is shown. The bubble is made once and reused;
// the third argument is not used.
void Ship::showCaptainSkill(const rt::String& skillName, const rt::String& talk, const rt::String&) {
    auto partner = battleShipVO ? battleShipVO->partner() : nullptr;
    if (!partner) return;
    if (!_captainSkillPanel) _captainSkillPanel = rt::make<CaptainSkillPanel>();
    _captainSkillPanel->setVisible(true);
    _captainSkillPanel->setData(partner, skillName, talk);
    // Placed on the parent and raised to its top, so neighbouring ships don't cover the bubble.
    // Its start point, (30, 150) in the ship, is therefore converted to the parent's coordinates.
    if (auto p = rt::as<rt::Sprite>(parent())) {
        p->addChild(_captainSkillPanel);
        const rt::Point at = p->globalToLocal(localToGlobal(rt::Point(30, 150)));
        _captainSkillPanel->setX(at.x);
        _captainSkillPanel->setY(at.y);
        p->setChildIndex(_captainSkillPanel, p->numChildren() - 1);
    }
    const auto speed = fight(u"captainSkillPanel/speed");
    const double showTime = rt::toNumber(rt::Value(speed.key(u"showTime")));
    const double delyTime = rt::toNumber(rt::Value(speed.key(u"delyTime")));
    const double hideTime = rt::toNumber(rt::Value(speed.key(u"hideTime")));
    const double total = showTime + delyTime + hideTime;
    // A layout without a usable speed shows the bubble for the whole captainTime, all stay.
    const double captainSeconds = model::FightModelLocator::getInstance()->captainTime / 1000;
    const bool usable = std::isfinite(total) && total > 0 && showTime >= 0 && delyTime >= 0 && hideTime >= 0;
    // The layout's three times act as proportions, scaled to fill captainTime. With times 1, 4 and
    // 1 and a captainTime of 3000, k is 0.5: 0.5 seconds to grow, 2 to stay and 0.5 to fade.
    const double k = usable ? captainSeconds / total : 0;
    const double grow = usable ? k * showTime : 0, stay = usable ? k * delyTime : captainSeconds,
                 fade = usable ? k * hideTime : 0;
    // Ends the tweens of an earlier bubble, whose pending fade would otherwise hide this one too
    // soon.
    killTweens(_captainSkillPanel);
    const double x = _captainSkillPanel->x(), y = _captainSkillPanel->y();
    TweenMax::fromTo(_captainSkillPanel, grow,
                     {{u"x", x}, {u"y", y}, {u"scaleX", 0.1}, {u"scaleY", 0.1}, {u"autoAlpha", 0}},
                     {{u"x", x - 80}, {u"y", y - 230}, {u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}});
    rt::tween::TweenVars out{{u"autoAlpha", 0},
                             {u"immediateRender", false},
                             {u"onComplete", rt::tween::Callback(rt::weakly(this, &Ship::removePanel))}};
    out.delay = grow + stay;
    TweenMax::fromTo(_captainSkillPanel, fade, {{u"autoAlpha", 1}}, out);
}

// Only hides the bubble, which stays on the parent for the next skill. The panel must exist, as it
// does when the fade calls this.
void Ship::removePanel() {
    _captainSkillPanel->setVisible(false);
}

// The glow works without a record, the tip does not. The tip gets the current numbers, not those
// the battle began with.
void Ship::onOver(rt::MouseEvent&) {
    TweenMax::to(self<Ship>(), 0.2, {{u"glowFilter", rt::Value(utils::glow::shipVars(1))}});
    if (!battleShipVO) return;
    auto tip = ForceInfo::getInstance();
    tip->shipOverData(battleShipVO);
    tip->setOverBloodBar(nowSailors, nowMp, nowSupply, battleShipVO);
    tip->setDebuff(*this);
}

void Ship::onOut(rt::MouseEvent&) {
    if (auto tip = ForceInfo::existing()) tip->removeEvent(rt::null);
    TweenMax::to(self<Ship>(), 0.2, {{u"glowFilter", rt::Value(utils::glow::shipVars(0))}});
}

void Ship::clear() {
    // The parent test also guards against a second clear, which would otherwise shift the detached
    // figure again.
    if (_target && _target->parent()) {
        _target->setX(_target->x() + 110);
        _target->setY(_target->y() + 100);
        _target->parent()->removeChild(_target);
    }
    clearState();
    setVisible(false);
    _hideMC->gotoAndStop(1);
    _hideMC->setVisible(false);
    // The skill panel is made by the first captain skill.
    if (_captainSkillPanel) _captainSkillPanel->setVisible(false);
}

}  // namespace game::module::fight::ship
