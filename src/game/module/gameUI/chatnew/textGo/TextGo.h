#pragma once
// The HUD's one-line marquee of broadcast texts (GameUI.xml chatNew/textGo): the texts queue and
// show one at a time in a masked window, each sliding in from the start position (the mask's x
// plus distance) to leftStop over rollTime seconds, resting stopTime seconds, then scrolling
// out to minus its width at endTime units a second (a scroll-out takes at least 1 s, also for an
// endTime of 0); the next text follows. Every text shows with six blanks at its end, as HTML
// as its caller composed it (callers escape outside values). The background strip shows while
// a text does. The layout values are read from textGoConfig each time they are used.
//
// The queue holds what a player can read: the text showing and the newest MAX_WAITING after it;
// a text queued beyond them pushes out the oldest one waiting.
//
// While the pointer is over the marquee the text stands still; leaving starts the current phase
// afresh from where the text stands (a full rollTime, or a full scroll-out). A pause that ends
// while the pointer is over leaves the text resting until the pointer leaves. The marquee takes
// no mouse itself, so that a tap on a scene's control it passes over reaches the control: it
// follows the pointer on the stage (MOUSE_MOVE, while it is on the stage), and the pointer is
// over it when it lies in the window while the background strip shows (a text is showing).
//
// Off the stage nothing moves: the movement and the pause are cancelled when the marquee leaves
// the stage (and when it goes away), and the current phase starts afresh when it comes back.
#include <cstddef>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "rt/Forward.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI::chatnew::textGo {

class TextGo : public display::GameSprite, public ITextGo {
    RT_CLASS(TextGo, display::GameSprite)
public:
    static constexpr const char16_t* SPACE_TEXTGO = u"      ";
    // The texts waiting behind the one showing, at most (each shows for several seconds).
    static constexpr std::size_t MAX_WAITING = 9;

    TextGo();

    // Queues a text; an empty one is ignored. Idle, it starts at once; with MAX_WAITING texts
    // waiting the oldest of them goes.
    void addTextGo(const rt::String& value) override;

    // The layout's background strip (hidden while idle).
    rt::Ref<rt::DisplayObject> textGoBG;
    const rt::Ref<display::GameTextField>& textField() const { return _textGo; }
    const rt::Ref<rt::Shape>& textGoShape() const { return _textGoShape; }
    // The queue; its first text is the one shown.
    const std::vector<rt::String>& queue() const { return _textGoArray; }
    // The current movement (null while nothing is queued).
    const rt::Ref<rt::tween::TweenMax>& movement() const { return _removeTextGoTween.get(); }
    bool leftFlag = false;

private:
    void mouseOverHandler();
    void mouseOutHandler();
    // The pointer moved on the stage: over or out of the window.
    void onStageMove(rt::MouseEvent& e);
    void initShape();
    void onTextGoToStageLeft();
    void onTextGoComplete();
    void textGoEvent();
    void showTextGo();
    // A value of textGoConfig (0 when missing).
    double layout(const rt::String& key) const;
    double startX() const;
    void cancelMovement();
    void stageChange(rt::Event& e);

    std::vector<rt::String> _textGoArray;
    rt::Ref<display::GameTextField> _textGo;
    rt::Ref<rt::Shape> _textGoShape;
    ui::Layout _layout;
    rt::tween::Held<> _removeTextGoTween;
    bool _goStatus = true;
    rt::Timers::Id _textStopTimeId = 0;
    rt::Connections _listeners;
    rt::Connections _stageListeners;  // the stage's MOUSE_MOVE, while on the stage
    rt::Timers _timers;  // the last member: it goes first
};

}  // namespace game::module::gameUI::chatnew::textGo
