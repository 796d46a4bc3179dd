/*
 * Switches a harbour marker between its zoomed-out look, icon and name, and its zoomed-in look,
 * picture and enlarged name. The harbour id must be set before setNewMc, which picks the picture
 * from it. zoomIn and zoomOut hide or place the parts, and zoomInComplete and zoomOutComplete then
 * fade in the picture or the icon. A null _newMc means a harbour shown by its name alone, and the
 * zoom methods branch on it. One held tween per part lets a new zoom finish the last one first
 * when there is a picture.
 */
#include "game/module/navigate/HarborPointMC.h"

#include <cmath>
#include <exception>
#include <limits>

#include "assets/Symbols.h"
#include "game/model/MainModelLocator.h"
#include "game/module/world/HarborMapParts.h"
#include "game/utils/Glow.h"
#include "game/utils/Log.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/ColorTransform.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::navigate {

using rt::tween::TweenMax;
using utils::Log;

RT_DEFINE_CLASS(HarborPointMC, "game.module.navigate.HarborPointMC") {
    c.var(u"postInfo", &HarborPointMC::postInfo)
        .var(u"target", &HarborPointMC::target)
        .var(u"x1", &HarborPointMC::x1)
        .var(u"y1", &HarborPointMC::y1)
        .var(u"x2", &HarborPointMC::x2)
        .var(u"y2", &HarborPointMC::y2)
        .constructible();
}

namespace {

constexpr double NAME_SCALE = 1.3;

// Finishing a tween, rather than killing it, leaves the part at its end values, so the next zoom
// starts from a settled look. An empty handle or an inactive tween is ignored.
void completeTween(const rt::tween::Held<>& tween) {
    if (tween && tween->active()) tween->complete();
}

}  // namespace

HarborPointMC::HarborPointMC()
    : x1(std::numeric_limits<double>::quiet_NaN()),
      y1(std::numeric_limits<double>::quiet_NaN()),
      x2(std::numeric_limits<double>::quiet_NaN()),
      y2(std::numeric_limits<double>::quiet_NaN()) {
    // A view without its name label still gets one, so the marker never works on nothing.
    target = world::harborPointView();
    target->setName(u"target");
    addChild(target);
    _postName = world::postName(*target);
    _btnIcon = target->getChildByName(u"btnIcon");
    if (!_btnIcon) {
        _btnIcon = rt::make<rt::Sprite>();
        _btnIcon->setName(u"btnIcon");
        target->addChild(_btnIcon);
    }
    _postName->setSelectable(false);
    // The designed places are read before any tween moves the parts; zoomOut brings the name and
    // the icon back to them.
    nameY = _postName->y();
    nameX = _postName->x();
    btnIconX = _btnIcon->x();
    btnIconY = _btnIcon->y();
    setButtonMode(true);
    _btnIcon->setVisible(false);
    // An empty clip holds the picture's place until setNewMc replaces it, so the zoom methods work
    // before that as well.
    _newMc = rt::make<rt::MovieClip>();
    _newMc->setName(u"newMc");
    addChild(_newMc);
}

void HarborPointMC::harborId(std::int32_t value) {
    if (value == _harborID) return;
    _harborID = value;
    setName(u"harbor" + rt::numberToString(value));
}

// The mark is recognised by its child name and type; a child of that name that is not a Sprite
// does not count.
bool HarborPointMC::isBossMc() const { return rt::as<rt::Sprite>(getChildByName(u"bossMc")) != nullptr; }

rt::Ref<vo::discover::DiscoverSimpleHarborVO> HarborPointMC::discoverSimpleHarborVO() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Negative ids must be refused before the cast, since -1 would become 4294967295 and be looked
    // up as a real id.
    if (!main || _harborID < 0) return nullptr;
    return main->getHarborById(static_cast<std::uint32_t>(_harborID)).as<vo::discover::DiscoverSimpleHarborVO>();
}

// Needs a non-null _newMc, which the callers check. A picture 100 wide and a name 40 wide give
// (100 - 52) / 2 = 24; a name wider than the picture gives a negative x.
double HarborPointMC::centredNameX() const { return (_newMc->width() - _postName->width() * NAME_SCALE) / 2; }

void HarborPointMC::setNewMc(bool smallMapNext) {
    // These two lose the icon from the display, but _btnIcon still refers to it, so later calls on
    // it stay valid. Their _newMc is not replaced: the constructor's empty clip keeps them on the
    // branches for harbours with a picture, and with its width of 0 a name 40 wide is placed at x
    // = -26.
    if (_harborID == 28 || _harborID == 31) {
        if (auto parent = _btnIcon->parent()) parent->removeChild(_btnIcon);
    } else {
        if (_newMc && _newMc->parent()) _newMc->parent()->removeChild(_newMc);
        _newMc = assets::Symbols::createFromData<rt::MovieClip>(
            assets::Symbols::idName(u"navigate.Harbor_", rt::Value(_harborID)));
        if (_newMc) {
            _newMc->setName(u"newMc");
            addChild(_newMc);
            // Adding the name after the picture puts it in front, as a direct child of the marker.
            // Without a picture it is not moved.
            addChild(_postName);
        } else if (!hasNoPicture(_harborID)) {
            Log::print(this, u"no picture for the harbour", _harborID);
        }
    }
    // The name's zoomed-in place; a caller that lays the small-map look at once (zoomOut with 0)
    // sets every one of these again, so it skips them.
    if (smallMapNext) return;
    // A duration of 0 applies the values at once. Without a picture the name keeps its y and only
    // shifts 15 to the left, so nameX 40 becomes 25.
    if (_newMc)
        TweenMax::to(_postName, 0, {{u"x", centredNameX()}, {u"y", -20}, {u"scaleX", NAME_SCALE}, {u"scaleY", NAME_SCALE}});
    else
        TweenMax::to(_postName, 0, {{u"x", nameX - 15}, {u"scaleX", NAME_SCALE}, {u"scaleY", NAME_SCALE}});
}

void HarborPointMC::completeTweens() {
    completeTween(_btnTween);
    completeTween(_newTween);
    completeTween(_postNameTween);
}

// With a picture, icon and picture are both hidden at once and only the name moves over the given
// time; the picture stays hidden until zoomInComplete.
void HarborPointMC::zoomIn(double time) {
    if (_newMc) {
        completeTweens();
        // The hidden icon is parked at the middle of the picture. It must be measured here, with
        // _newMc known to exist.
        _btnTween = TweenMax::to(_btnIcon, 0,
                                 {{u"autoAlpha", 0}, {u"x", _newMc->width() / 2}, {u"y", _newMc->height() / 2}});
        _newTween = TweenMax::to(_newMc, 0, {{u"autoAlpha", 0}, {u"x", 0}, {u"y", 0}});
        _postNameTween = TweenMax::to(_postName, time,
                                      {{u"x", centredNameX()}, {u"y", -20}, {u"scaleX", NAME_SCALE}, {u"scaleY", NAME_SCALE}});
        _postName->setDefaultTextFormat(rt::make<rt::TextFormat>(rt::null, 18, rt::null, true));
    } else {
        _btnIcon->setVisible(false);
        _postNameTween = TweenMax::to(_postName, time, {{u"x", nameX - 15}, {u"scaleX", 1}, {u"scaleY", 1}});
        _postNameTween = TweenMax::to(_postName, time, {{u"scaleX", NAME_SCALE}, {u"scaleY", NAME_SCALE}});
    }
}

// Follows zoomIn once the zoom has ended. The icon is hidden for all harbours; the fade needs a
// picture.
void HarborPointMC::zoomInComplete(double time) {
    _btnIcon->setVisible(false);
    if (!_newMc) return;
    completeTween(_newTween);
    _newTween = TweenMax::to(_newMc, time, {{u"autoAlpha", 1}, {u"x", 0}, {u"y", 0}});
}

// Decides whether zoomOut may set values directly. A part that still has a tween in the kit could
// be moved again by it, so a single one is enough to refuse.
bool HarborPointMC::partsUntweened() const {
    for (const rt::Ref<rt::Object>& part : {rt::Ref<rt::Object>(_btnIcon), rt::Ref<rt::Object>(_newMc), rt::Ref<rt::Object>(_postName)})
        if (part && !TweenMax::getTweensOf(part).empty()) return false;
    return true;
}

// The name returns to its designed place and scale 1. With isShowBtn the icon appears at once
// where it stands; otherwise it goes back to its designed place hidden, ready for zoomOutComplete
// to fade it in. This direct path and the tweens below must be kept in step, as both have to end
// in the same look.
void HarborPointMC::zoomOut(double time, bool isShowBtn) {
    if (_newMc) completeTweens();
    if (time == 0 && partsUntweened()) {
        // No time and nothing of the icon, the picture or the name in the tween kit: the values
        // the instant tweens below would leave are set at once (a fresh marker laid zoomed out).
        _postNameTween = nullptr;
        if (_newMc) {
            _btnTween = nullptr;
            _newTween = nullptr;
            _btnIcon->setAlpha(isShowBtn ? 1 : 0);
            _btnIcon->setVisible(isShowBtn);
            if (!isShowBtn) {
                _btnIcon->setX(btnIconX);
                _btnIcon->setY(btnIconY);
            }
            // Both sizes are read before the clip is moved. A picture of 100 by 60 is parked
            // hidden at (-50, -30), which centres it on the marker's origin.
            const double w = _newMc->width(), h = _newMc->height();
            _newMc->setAlpha(0);
            _newMc->setVisible(false);
            _newMc->setX(-w / 2);
            _newMc->setY(-h / 2);
            _postName->setX(nameX);
            _postName->setY(nameY);
        } else {
            _postName->setX(nameX);
            // A name without a picture sits 5 lower than the designed place, here and in the tween
            // below.
            _postName->setY(nameY + 5);
            _btnIcon->setVisible(false);
        }
        _postName->setScaleX(1);
        _postName->setScaleY(1);
        return;
    }
    if (_newMc) {
        if (isShowBtn) _btnTween = TweenMax::to(_btnIcon, 0, {{u"autoAlpha", 1}});
        else _btnTween = TweenMax::to(_btnIcon, 0, {{u"autoAlpha", 0}, {u"x", btnIconX}, {u"y", btnIconY}});
        _newTween = TweenMax::to(_newMc, 0,
                                 {{u"autoAlpha", 0}, {u"x", -_newMc->width() / 2}, {u"y", -_newMc->height() / 2}});
        _postNameTween = TweenMax::to(_postName, time, {{u"x", nameX}, {u"y", nameY}, {u"scaleX", 1}, {u"scaleY", 1}});
    } else {
        _postNameTween =
            TweenMax::to(_postName, time, {{u"x", nameX}, {u"y", nameY + 5}, {u"scaleX", 1}, {u"scaleY", 1}});
        _btnIcon->setVisible(false);
    }
}

// Follows zoomOut once the zoom has ended, and does nothing for a harbour without a picture. The
// icon's running tween is finished first so the fade starts from its end values.
void HarborPointMC::zoomOutComplete(double time) {
    if (!_newMc) return;
    _newMc->setVisible(false);
    completeTween(_btnTween);
    _btnTween = TweenMax::to(_btnIcon, time, {{u"autoAlpha", 1}});
}

void HarborPointMC::clear() {
    try {
        if (yoyoTweenMaxGl) {
            // The repeating glow is stopped and replaced by a single one-second tween without yoyo
            // or repeat. It is kept in the same handle, so a later clear can stop it too. A marker
            // that never had this highlight skips the step.
            yoyoTweenMaxGl->kill();
            yoyoTweenMaxGl = TweenMax::to(
                _btnIcon, 1,
                {{u"glowFilter", rt::Value(utils::glow::attentionVars(0))},
                 {u"yoyo", false},
                 {u"repeat", 0}});
        }
        yoyoTweenMaxCl.kill();
        yoyoTweenMaxUD.kill();
        // The filters are taken off the marker itself, while the glow and the tint concern the
        // icon.
        setFilters(rt::make<rt::Array>());
        // The tint taken off at once (its tween is killed above): the colours as they are drawn,
        // the opacity kept.
        auto untinted = _btnIcon->colorTransform();
        untinted.redMultiplier = untinted.greenMultiplier = untinted.blueMultiplier = 1;
        untinted.redOffset = untinted.greenOffset = untinted.blueOffset = 0;
        _btnIcon->setColorTransform(untinted);
    } catch (const std::exception& e) {
        // A failure is logged and ends the remaining steps, but it does not reach the caller.
        Log::print(this, rt::String::fromUtf8(e.what()));
    }
}

}  // namespace game::module::navigate
