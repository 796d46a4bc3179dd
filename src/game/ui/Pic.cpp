#include "game/ui/Pic.h"

#include "com/norrik/utils/MyRandom.h"
#include "game/components/GameLoader.h"
#include "game/effects/ASStyle.h"
#include "game/effects/InteractiveEffect.h"
#include "rt/Event.h"
#include "rt/GlowFilter.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::ui {

using components::GameLoader;

RT_DEFINE_CLASS(Pic, "game.ui.Pic") {
    c.getter(u"frame", &Pic::frame).getter(u"loader", &Pic::loader).constructible();
}

Pic::Pic(const rt::Ref<GameLoader>& loader, const rt::Ref<rt::DisplayObject>& frame, const rt::String& effectType)
    : effectTimer(rt::make<rt::Timer>(50, 10)) {
    _loader = loader ? loader : rt::make<GameLoader>();
    _frame = frame;
    _loader->setName(u"loader");
    addChild(_loader);
    if (_frame) {
        _frame->setName(u"frame");
        addChild(_frame);  // the frame covers the picture
    }
    // The hover look decorates the frame itself, which a reference holds once it has a parent.
    if (effectType == EQUIP_GRID) _listeners.on(*this, rt::Event::ADDED, this, &Pic::addedHandler);
    _listeners.on(*effectTimer, rt::TimerEvent::TIMER, this, &Pic::timerHandler);
    _listeners.on(*effectTimer, rt::TimerEvent::TIMER_COMPLETE, this, &Pic::timerComplete);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &Pic::removedFromStage);
}

Pic::~Pic() { effectTimer->stop(); }

void Pic::shake() {
    _shake = true;
    _shine = false;
    effectTimer->start();
}

void Pic::shine() {
    _shake = false;
    _shine = true;
    effectTimer->start();
}

void Pic::timerHandler(rt::TimerEvent&) {
    ++_effectCount;
    const int sign = _effectCount % 2 == 0 ? 1 : -1;
    if (_shake) {
        _loader->setX(_loader->x() + sign * com::norrik::utils::MyRandom::random());
        _loader->setY(_loader->y() + sign * com::norrik::utils::MyRandom::random());
    } else if (_shine) {
        _glowOn = sign == -1;
        if (_glowOn)
            _loader->setFilterList({effects::ASStyle::GLOW_FILTER()});
        else
            _loader->setFilterList({});
    }
}

void Pic::addedHandler(rt::Event& e) {
    if (e.target() != this) return;
    _listeners.off(*this, rt::Event::ADDED, this, &Pic::addedHandler);
    if (auto effect = effects::InteractiveEffect::attach(self<rt::InteractiveObject>())) {
        effect->overGlow = true;
        effect->overGlow2 = false;
    }
}

void Pic::timerComplete(rt::TimerEvent&) { rest(); }

void Pic::rest() {
    // A shine switched to a shake mid-run would keep its glow: every run ends without it.
    if (_glowOn) _loader->setFilterList({});
    _glowOn = false;
    _loader->setX(REST_X);
    _loader->setY(REST_Y);
    _shake = false;
    _shine = false;
    effectTimer->reset();
}

void Pic::removedFromStage(rt::Event& e) {
    // A run cut short by leaving the stage ends where a finished one does (the glow off).
    if (e.target() != this || !effectTimer->running()) return;
    rest();
}

}  // namespace game::ui
