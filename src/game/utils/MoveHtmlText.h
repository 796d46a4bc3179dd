#pragma once
// A text field that types an HTML text out, one visible character per step (every 25 ms unless
// told otherwise), never showing a broken tag. A click anywhere on the stage finishes it at
// once; the end is announced by the event "TextMoveOver" from the field.
//
//   auto talk = rt::make<MoveHtmlText>();
//   talk->setText(line);
//   talk->addEventListener(MoveHtmlText::TEXTMOVEOVER, this, u"next", [this](rt::Event&) { next(); });
//   talk->start();
//
// A text of n visible characters shows 0 … n characters in n + 1 steps; the step after ends it.
// stop() empties the field and also drops the stage click listener, so a stopped field never
// finishes on a later click. A step or a stage click with no text set is the null-reference
// error.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/display/GameTextField.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::utils {

class MixHtmlText;

class MoveHtmlText : public game::display::GameTextField {
    RT_CLASS(MoveHtmlText, game::display::GameTextField)
public:
    static constexpr const char16_t* TEXTMOVEOVER = u"TextMoveOver";

    explicit MoveHtmlText(const rt::String& htmlStr = rt::String());
    ~MoveHtmlText() override;

    // stop(), then the new text.
    void setText(const rt::String& value) override;
    // Begins or continues typing; nothing while typing.
    void start();
    // Stops typing, empties the field and drops the stage click listener.
    void stop();
    void pause();
    void resume();

    std::uint32_t delay() const { return _delay; }
    void setDelay(std::uint32_t value);

private:
    void onTimer(rt::TimerEvent& e);
    void onStageClick(rt::MouseEvent& e);
    void toEnd();
    void removeStageClick();

    std::shared_ptr<MixHtmlText> _html;
    std::int32_t _curIndex = 0;
    std::uint32_t _delay = 25;
    rt::Ref<rt::Timer> _timer;
    std::weak_ptr<rt::Stage> clickStage_;  // the stage the click listener is registered on
    rt::Connections _timerListeners;       // on _timer
};

}  // namespace game::utils
