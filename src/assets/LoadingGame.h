#pragma once
// LoadingGame: the mini-game played over the loading screen, the root of LoadingGame.swf (a
// closed sprite). Figures (MouseMc, a0 to a10) rise on a 500 ms tick, at most five at once; a
// mouse-down anywhere on the stage strikes with the hammer, and a figure struck while up scores
// one. The hammer stands in for the system pointer while it is on.
//
// Lifecycle: constructed (listening only for being added to the stage) -> running (from the
// first time it is added) -> released (taken off the stage, or release()): the timer, the stage
// listener and the frame listener go, the pointer is shown again; nothing restarts it. Its
// listeners on other dispatchers go with it in any case.
#include <functional>
#include <vector>

#include "assets/SymbolSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace assets {

class MouseMc;

class LoadingGame : public SymbolSprite {
public:
    static constexpr double kTickMs = 500;
    static constexpr std::size_t kMaxUp = 5;
    static constexpr std::int32_t kHoles = 11;

    explicit LoadingGame(std::shared_ptr<const SymbolClass> symbol);
    ~LoadingGame() override;

    // Ends the game: timer, stage listener and hammer off, the pointer shown.
    void release();

    // The game's one random source, a uniform number in [0, 1) (the figures draw from it too).
    // setRandom replaces it (tests); null restores the default.
    static double random();
    static void setRandom(std::function<double()> source);

    std::int32_t score() const { return score_; }
    bool hammerOn() const { return show_; }
    const std::vector<rt::Ref<MouseMc>>& showlist() const { return showlist_; }
    const rt::Ref<rt::Timer>& timer() const { return timer_; }

private:
    void downhandler(rt::MouseEvent& e);
    void showhammer(rt::MouseEvent& e);
    void addhandler(rt::Event& e);
    void draghammer(bool on);
    void removehanlder(rt::Event& e);
    void enterframehandler(rt::Event& e);
    void timerhandler(rt::TimerEvent& e);

    rt::Ref<rt::TextField> scoretxt_;
    rt::Ref<rt::Timer> timer_;
    bool show_ = false;
    std::int32_t score_ = 0;
    std::vector<rt::Ref<MouseMc>> showlist_;
    rt::Ref<rt::DisplayObject> bg_;
    rt::Ref<rt::MovieClip> hammer_;
    bool framing_ = false;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace assets
