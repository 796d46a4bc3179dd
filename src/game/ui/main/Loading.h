#pragma once
// The start-up loading screen around the loading library's clip (one frame per per cent): the
// percentage ("percentageText") and progress line ("progressText") of the resource loader
// (CommonNew::res()) while addListenerToRes is true, a ship showcase ("bigship" frame, "shipName",
// "shipInfo"; another of the three ships every 3 s) and a tip ("tipsText", "tips"; a new one every
// 5 s). Hidden until addListenerToRes(true); the owner sets it false and removes the screen when
// the start-up loading ends, which stops the ship timer.
//
// The tip is the language text "01020" + k (k ≤ 9) or "0102" + k for k from 3 to n + 2, n the tip
// count "010201"; a count that is not a positive number shows no tip. Randomness through
// Loading::random (setRandom replaces it in tests). The loader's listeners and both timers go
// with the screen.
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::ui::main {

class Loading : public rt::Sprite {
    RT_CLASS(Loading, rt::Sprite)
public:
    explicit Loading(const rt::Ref<rt::MovieClip>& viewMC);
    ~Loading() override;

    void addListenerToRes(bool value);
    void progress(double value);
    rt::Ref<rt::DisplayObject> background() const;
    void background(const rt::Ref<rt::DisplayObject>& value);
    void reset();
    void text(const rt::String& value);

    // A uniform number in [0, 1); setRandom replaces the source (null restores the default).
    static double random();
    static void setRandom(std::function<double()> source);

    std::vector<rt::String> shipNameArr;
    std::vector<rt::String> shipInfoArr;
    std::int32_t shipNumb = 0;
    rt::Ref<rt::MovieClip> bigSipMc;

    const rt::Ref<rt::MovieClip>& view() const { return _view; }
    const rt::Ref<rt::Timer>& tipsTimer() const { return _tipsTimer; }
    const rt::Ref<rt::Timer>& shipchangeTime() const { return _shipchangeTime; }
    std::int32_t frame() const { return _frame; }

private:
    void onRemove(rt::Event& e);
    static std::int32_t randRange(std::int32_t min, std::int32_t max);
    void errorHandler(events::core::LoadResEvent& e);
    void playTips();
    void changeShip();
    void showShip(std::int32_t s);
    void completeHandler(events::core::LoadResEvent& e);
    void finishHandler(events::core::LoadResEvent& e);
    void progressHandler(events::core::LoadResEvent& e);
    rt::Ref<rt::TextField> field(const char16_t* name) const;

    rt::Ref<rt::MovieClip> _view;
    rt::Ref<rt::Timer> _tipsTimer;
    rt::Ref<rt::Timer> _shipchangeTime;
    std::int32_t _frame = 0;
    rt::Connections _resListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::ui::main
