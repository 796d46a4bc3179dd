/*
 * Runs a hit-the-figure game from four event sources. Being added to the stage finds the named
 * children and starts the timer; each tick ages the raised figures and may raise another; a
 * mouse-down scores and lowers one; each frame moves the hammer to the pointer. The tick and the
 * strike share showlist_, which holds the figures that count against the limit. Leaving the stage
 * leads to release(), after which the null timer_ blocks a restart.
 */
#include "assets/LoadingGame.h"

#include <algorithm>
#include <cmath>

#include "assets/CodeSymbols.h"
#include "assets/MouseMc.h"
#include "com/norrik/utils/MyRandom.h"
#include "rt/Event.h"
#include "rt/Mouse.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace assets {

namespace {
// Runs during static initialisation, so the name is known before a library asks for it.
const bool registered = CodeSymbols::registerType<LoadingGame>(u"LoadingGame");

// An empty function stands for the default generator.
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

double LoadingGame::random() { return source() ? source()() : com::norrik::utils::MyRandom::random(); }

void LoadingGame::setRandom(std::function<double()> s) { source() = std::move(s); }

LoadingGame::LoadingGame(std::shared_ptr<const SymbolClass> symbol) : SymbolSprite(std::move(symbol)) {
    timer_ = rt::make<rt::Timer>(kTickMs, 0);
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &LoadingGame::addhandler);
}

// Its listeners go with listeners_; the timer stops even if someone else still holds it.
LoadingGame::~LoadingGame() {
    if (timer_) timer_->stop();
}

void LoadingGame::addhandler(rt::Event&) {
    // Start-up happens once: without this, a second adding would register the handlers again.
    listeners_.off(*this, rt::Event::ADDED_TO_STAGE, this, &LoadingGame::addhandler);
    if (!timer_) return;  // released before it was ever shown: nothing restarts it
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &LoadingGame::removehanlder);
    // Each child is optional: a missing one leaves a null reference, which the later code tests.
    scoretxt_ = rt::as<rt::TextField>(getChildByName(u"scoretxt"));
    if (scoretxt_) scoretxt_->setText(u"0");
    hammer_ = rt::as<rt::MovieClip>(getChildByName(u"hammer"));
    bg_ = getChildByName(u"bg");
    if (hammer_) {
        // The hammer sits under the pointer all the time; if it took mouse events, it would be the
        // target of a strike in place of the figure below.
        hammer_->setMouseEnabled(false);
        hammer_->setMouseChildren(false);
    }
    if (auto s = stage()) listeners_.on(*s, rt::MouseEvent::MOUSE_DOWN, this, &LoadingGame::downhandler);
    listeners_.on(*timer_, rt::TimerEvent::TIMER, this, &LoadingGame::timerhandler);
    timer_->start();
    draghammer(true);
    if (bg_) {
        listeners_.on(*bg_, rt::MouseEvent::MOUSE_OVER, this, &LoadingGame::showhammer);
        listeners_.on(*bg_, rt::MouseEvent::MOUSE_OUT, this, &LoadingGame::showhammer);
    }
}

void LoadingGame::removehanlder(rt::Event&) {
    listeners_.off(*this, rt::Event::REMOVED_FROM_STAGE, this, &LoadingGame::removehanlder);
    release();
}

// Can be called again, or before the game was ever shown: the timer part runs once and the rest
// tolerates repetition.
void LoadingGame::release() {
    if (timer_) {
        timer_->stop();
        listeners_.off(*timer_, rt::TimerEvent::TIMER, this, &LoadingGame::timerhandler);
        // Also the mark of a released game, which addhandler tests.
        timer_ = nullptr;
    }
    // Uses the global stage because the sprite may be off the stage here, where its own stage()
    // gives null.
    if (auto s = rt::Stage::getInstance())
        listeners_.off(*s, rt::MouseEvent::MOUSE_DOWN, this, &LoadingGame::downhandler);
    // The field's listeners go too, so a released game never takes the pointer again.
    if (bg_) {
        listeners_.off(*bg_, rt::MouseEvent::MOUSE_OVER, this, &LoadingGame::showhammer);
        listeners_.off(*bg_, rt::MouseEvent::MOUSE_OUT, this, &LoadingGame::showhammer);
    }
    // Comes at the end of every release, so the system pointer is not left hidden.
    draghammer(false);
}

void LoadingGame::timerhandler(rt::TimerEvent&) {
    // Ageing: each raised figure once, in list order; those whose time ran out leave the list.
    std::vector<rt::Ref<MouseMc>> aged = showlist_;
    // The list is rebuilt from the copy, which keeps the order of the figures that stay.
    showlist_.clear();
    for (const auto& figure : aged)
        if (!figure->isTimerOver()) showlist_.push_back(figure);
    // Rising: at most one try per tick, from the fixed holes a0 to a10 only.
    if (showlist_.size() >= kMaxUp || !(random() > 0.3)) return;
    // A draw of 0.5 gives 0.5 * 11 = 5.5, so hole 5 and the figure "a5". The clamp covers a
    // replaced source: 1.0 would give 11 and becomes 10, and a value that is not finite gives 0.
    const double r = random();
    const std::int32_t hole =
        std::clamp(static_cast<std::int32_t>(std::isfinite(r) ? std::floor(r * kHoles) : 0), 0, kHoles - 1);
    auto figure = rt::as<MouseMc>(getChildByName(u"a" + rt::toString(hole)));
    // A hole whose figure is already up uses up this tick's try; no other hole is drawn.
    if (!figure || figure->show()) return;
    figure->pop();
    showlist_.push_back(figure);
}

void LoadingGame::downhandler(rt::MouseEvent& e) {
    // The hammer swings on a miss too; only the lines below decide about the score.
    if (show_ && hammer_) hammer_->play();
    // Null for a target of any other class. The show() test below keeps a lowered figure from
    // scoring.
    auto* figure = dynamic_cast<MouseMc*>(e.target());
    if (!figure || !figure->show()) return;
    ++score_;
    if (scoretxt_) scoretxt_->setText(rt::toString(score_));
    figure->hide();
    // Taking the figure out at once frees its place under the limit and keeps the next tick from
    // ageing it.
    std::erase_if(showlist_, [figure](const rt::Ref<MouseMc>& f) { return f.get() == figure; });
}

// Switches hammer, system pointer and frame listener together. It may be called twice with the
// same value, as when the start-up is followed by a mouse-over.
void LoadingGame::draghammer(bool on) {
    show_ = on;
    if (hammer_) hammer_->setVisible(on);
    if (on) {
        // framing_ keeps the frame listener to one registration, so a single off() is enough.
        if (!framing_) {
            listeners_.on(*this, rt::Event::ENTER_FRAME, this, &LoadingGame::enterframehandler);
            framing_ = true;
        }
        rt::Mouse::hide();
    } else {
        if (framing_) {
            listeners_.off(*this, rt::Event::ENTER_FRAME, this, &LoadingGame::enterframehandler);
            framing_ = false;
        }
        rt::Mouse::show();
    }
}

void LoadingGame::enterframehandler(rt::Event&) {
    if (!hammer_) return;
    hammer_->setX(mouseX());
    hammer_->setY(mouseY());
    // Left of the field only the visible side changes: show_ and the frame listener stay on, so
    // the hammer returns by itself when the pointer comes back.
    const bool leftOfField = bg_ && mouseX() < bg_->x();
    if (leftOfField) {
        rt::Mouse::show();
        hammer_->setVisible(false);
    } else {
        rt::Mouse::hide();
        hammer_->setVisible(true);
    }
}

// Leaving the field turns the hammer off only on the left side. With bg_ at x 100, a mouse-out at
// 90 stops it until the next mouse-over, while one at 100 or beyond leaves it on.
void LoadingGame::showhammer(rt::MouseEvent& e) {
    if (e.type() == rt::MouseEvent::MOUSE_OVER) {
        draghammer(true);
    } else if (bg_ && mouseX() < bg_->x()) {
        draghammer(false);
    }
}

}  // namespace assets
