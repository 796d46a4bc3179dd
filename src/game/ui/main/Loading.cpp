/*
 * Drives the start-up screen from two sources: resource loader events, which end in progress and
 * text, and two timers, which change the tip and the ship. addListenerToRes(true) connects the
 * loader, starts both timers and shows the screen; false undoes this except for the ship timer,
 * which runs until the screen leaves the stage. Random choices draw on one generator shared by all
 * screens. The skin's named fields are optional and skipped when absent, but the clip itself is
 * required.
 */
#include "game/ui/main/Loading.h"

#include <cmath>
#include <random>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IResource.h"
#include "game/events/core/LoadResEvent.h"
#include "game/utils/Glow.h"
#include "game/utils/StringUtil.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::ui::main {

RT_DEFINE_CLASS(Loading, "game.ui.main.Loading") {}

using common::CommonNew;
using events::core::LoadResEvent;
using utils::StringUtil;

namespace {

// An empty source means the engine is used; the engine is seeded once, when this state is made.
struct LoadingRandom {
    std::function<double()> source;
    std::mt19937 engine{std::random_device{}()};
};

LoadingRandom& randomState() {
    return *rt::Singletons::instance<LoadingRandom>([] { return rt::make<LoadingRandom>(); });
}

rt::Ref<rt::TextFormat> boldFormat(std::optional<double> size = std::nullopt) {
    auto f = rt::make<rt::TextFormat>();
    f->bold = true;
    if (size) f->size = size;
    return f;
}

}  // namespace

double Loading::random() {
    auto& r = randomState();
    if (r.source) return r.source();
    return std::uniform_real_distribution<double>(0, 1)(r.engine);
}

void Loading::setRandom(std::function<double()> source) { randomState().source = std::move(source); }

// Both ends are included: for 0 to 2 the factor is 3, so a draw of 0.5 gives 1 and 0.99 gives 2.
// This relies on random staying below 1, since a source returning 1 would give 3.
std::int32_t Loading::randRange(std::int32_t min, std::int32_t max) {
    return static_cast<std::int32_t>(std::floor(random() * (max - min + 1))) + min;
}

Loading::Loading(const rt::Ref<rt::MovieClip>& viewMC) : _view(viewMC) {
    // The other methods use _view unchecked, so a screen can't exist without it.
    if (!_view) throw rt::Error(u"Loading: no loading clip");
    addChild(_view);
    _tipsTimer = rt::make<rt::Timer>(5000);
    _listeners.add(*_tipsTimer, rt::TimerEvent::TIMER, this, u"tips", [this](rt::Event&) { playTips(); });
    // One text holds the entries of all ships, separated by underscores; ship s reads entry s of
    // both lists.
    shipNameArr = common::lang(u"0270004").split(u"_");
    shipInfoArr = common::lang(u"0270005").split(u"_");
    _shipchangeTime = rt::make<rt::Timer>(3000);
    _listeners.add(*_shipchangeTime, rt::TimerEvent::TIMER, this, u"ship", [this](rt::Event&) { changeShip(); });
    if (auto f = field(u"tipsText")) f->setVisible(false);
    if (auto f = field(u"tips")) f->setVisible(false);

    shipNumb = randRange(0, 2);
    // Has to be found before showShip, which would otherwise leave the big ship's frame alone.
    bigSipMc = rt::as<rt::MovieClip>(_view->getChildByName(u"bigship"));
    showShip(shipNumb);

    auto ship = rt::as<rt::DisplayObjectContainer>(_view->getChildByName(u"ship"));
    if (common::AppConfig::isApp()) {
        if (auto bg = _view->getChildByName(u"infobg")) bg->setHeight(222);
        if (auto f = field(u"shipName")) f->setTextFormat(boldFormat(18));
        if (auto f = field(u"shipInfo")) {
            auto size = rt::make<rt::TextFormat>();
            size->size = 16;
            f->setTextFormat(size);
        }
        if (ship) {
            for (const char16_t* spark : {u"spark1", u"spark2"})
                if (auto s = ship->getChildByName(spark)) s->setVisible(false);
        }
    } else if (auto img = ship ? ship->getChildByName(u"shipimg") : nullptr) {
        // A tween of length 0 puts the glow on without animating it.
        rt::tween::TweenMax::to(img, 0, {{u"glowFilter", rt::Value(utils::glow::softVars(0xFFFF66, 1, 8))}});
    }
    // Fills in the first tip now, because the timer's first tick comes 5 s after
    // addListenerToRes(true) starts it.
    playTips();
    // Runs once the timers exist, as it calls addListenerToRes(false), which resets the tip timer
    // and hides the screen.
    reset();
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &Loading::onRemove);
}

Loading::~Loading() {
    _tipsTimer->stop();
    _shipchangeTime->stop();
}

rt::Ref<rt::TextField> Loading::field(const char16_t* name) const {
    return rt::as<rt::TextField>(_view->getChildByName(name));
}

void Loading::showShip(std::int32_t s) {
    // Clip frames count from 1 and ships from 0, so ship 2 is on frame 3.
    if (bigSipMc) bigSipMc->gotoAndStop(rt::Value(s + 1));
    // Gives an empty string when the language text has too few entries, for example for ship 2 in
    // a list of two names.
    auto entry = [s](const std::vector<rt::String>& list) {
        return s >= 0 && static_cast<std::size_t>(s) < list.size() ? list[static_cast<std::size_t>(s)] : rt::String(u"");
    };
    if (auto f = field(u"shipName")) {
        f->setText(entry(shipNameArr));
        // Set again after each setText, because setTextFormat works on the text already in the
        // field.
        f->setTextFormat(boldFormat());
    }
    if (auto f = field(u"shipInfo")) f->setText(entry(shipInfoArr));
}

void Loading::addListenerToRes(bool value) {
    _resListeners.clear();
    if (value) {
        // Without a loader nothing is connected, yet the timers still start and the screen still
        // shows.
        if (const auto& res = CommonNew::res()) {
            _resListeners.on(*res, LoadResEvent::FINISH, this, &Loading::finishHandler);
            _resListeners.on(*res, LoadResEvent::COMPLETE, this, &Loading::completeHandler);
            _resListeners.on(*res, LoadResEvent::PROGRESS, this, &Loading::progressHandler);
            _resListeners.on(*res, LoadResEvent::ERROR, this, &Loading::errorHandler);
        }
        _tipsTimer->start();
        _shipchangeTime->start();
        setVisible(true);
    } else {
        setVisible(false);
        _tipsTimer->reset();
    }
}

void Loading::progress(double value) {
    // Truncated, so 0.999 gives 99 and only a full 1 reaches 100; floating-point error can also
    // cost a step, as 0.29 * 100 falls just under 29 and gives 28.
    _frame = static_cast<std::int32_t>(std::trunc(value * 100));
    if (auto f = field(u"percentageText")) f->setText(rt::numberToString(_frame) + u"%");
    _view->gotoAndStop(rt::Value(_frame));
}

// Returns whatever lies lowest, which is the loading clip itself until a background has been put
// under it.
rt::Ref<rt::DisplayObject> Loading::background() const { return numChildren() > 0 ? getChildAt(0) : nullptr; }

void Loading::background(const rt::Ref<rt::DisplayObject>& value) {
    if (value) addChildAt(value, 0);
}

void Loading::reset() {
    addListenerToRes(false);
    progress(0);
    // progress(0) has just asked for frame 0, but frames start at 1; _frame itself stays 0.
    _view->gotoAndStop(rt::Value(1));
    text(u"");
}

void Loading::text(const rt::String& value) {
    if (auto f = field(u"progressText")) f->setText(value);
}

void Loading::onRemove(rt::Event&) { _shipchangeTime->reset(); }

void Loading::playTips() {
    const double n = std::trunc(rt::toNumber(rt::Value(common::lang(u"010201"))));
    if (auto f = field(u"tipsText")) f->setHtmlText(common::lang(u"010202"));
    auto tips = field(u"tips");
    if (!tips) return;
    // Written as a negation so that NaN, from a count text that is no number, also ends here; n <
    // 1 would let it through.
    if (!(n >= 1)) {
        tips->setHtmlText(u"");
        return;
    }
    // With n = 5 the range is 3 to 7, and a draw of 0.5 gives 5.5, cut to 5, hence "010205". From
    // 10 on the shorter prefix keeps the key at six digits, as in "010210".
    const auto k = static_cast<std::int32_t>(std::trunc(3 + random() * n));
    tips->setHtmlText(common::lang((k <= 9 ? u"01020" : u"0102") + rt::numberToString(k)));
}

void Loading::changeShip() {
    const std::int32_t x = randRange(0, 2);
    // When the draw equals shipNumb, |x - 1| turns it into another valid index: 0 becomes 1, 1
    // becomes 0 and 2 becomes 1.
    showShip(x != shipNumb ? x : std::abs(x - 1));
}

void Loading::errorHandler(LoadResEvent& e) {
    progress(0);
    text(StringUtil::substitute(common::lang(u"010104"), e.name));
}

void Loading::completeHandler(LoadResEvent& e) {
    progress(1);
    text(StringUtil::substitute(common::lang(u"010109"), e.name));
}

void Loading::finishHandler(LoadResEvent& e) { text(StringUtil::substitute(common::lang(u"010103"), e.name)); }

void Loading::progressHandler(LoadResEvent& e) {
    progress(e.progress);
    text(StringUtil::substitute(common::lang(u"010101"), e.name, e.speed, e.now, e.sum));
}

}  // namespace game::ui::main
