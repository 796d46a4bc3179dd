#pragma once
// The uncharted scene's top bar: the sea's name (unchartedName, written by the scene) and the
// move counter, moves left (processText, ending at the slash processTextLine) over the most moves
// (processTextMax), read from the main model's move cool-down record. The counter follows that
// record ("move" of the cool-down model): a fall or a rise of the moves left flashes green on
// processText, a rise of the most moves on processTextMax (0.6 s, there and back, 5 repeats).
// addStepBtn shows while no move is left; its click buys one move token (nothing while the
// tokens are full): at once with the move auto-buy on, otherwise through the buy-token dialog.
//
// Layout: Uncharted.xml "Uncharted" > "unchartedTopBar": the bar's display objects, texts
// (processText, processTextLine, processTextMax, unchartedName), static texts and buttons
// (addStepBtn).
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::uncharted {

class UnchartedTopBar : public rt::Sprite {
    RT_CLASS(UnchartedTopBar, rt::Sprite)
public:
    UnchartedTopBar();

    rt::Ref<display::GameTextField> processText, processTextLine, processTextMax, unchartedName;
    rt::Ref<rt::InteractiveObject> addStepBtn;

    // Redraws the counter from the record last shown (the sea's size is kept, not drawn).
    void initUncharted(std::uint32_t rows, std::uint32_t cols);
    // The move record's setter: redraws, flashes by the change and keeps the new record.
    void unchartedCoolDownChange(const rt::Value& value);

    std::uint32_t rows() const { return _rows; }
    std::uint32_t cols() const { return _cols; }
    const rt::Ref<vo::main::CoolDownSimpleVO>& coolDown() const { return _coolDownSimpleVO; }
    const rt::Ref<rt::tween::TweenMax>& stepTween() const { return _stepTweenMx.get(); }
    const rt::Ref<rt::tween::TweenMax>& maxStepTween() const { return _maxStepTweenMx.get(); }

private:
    void AddStepHandle(rt::MouseEvent* e = nullptr);
    void onAddStepClick(rt::MouseEvent& e);
    void placeTokens();
    void doUpSteps();
    void doDownSteps();
    void doUpMaxCoins();

    std::uint32_t _rows = 0, _cols = 0;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    rt::tween::Held<> _stepTweenMx, _maxStepTweenMx;  // a flash under way stops with the bar
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;
};

}  // namespace game::module::uncharted
