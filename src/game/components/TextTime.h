#pragma once
// A floating message: fades in (0.5 s, after a delay) at a position, by default 20 px below the
// pointer and held 10 px inside the game stage, stays for some seconds (3 unless told), fades
// out, takes itself off the top layer and calls its completion function once.
//
//   TextTime::show(lang(u"copied"));
#include <cstdint>
#include <functional>

#include "game/display/GameTextField.h"

namespace game::components {

class TextTime : public display::GameTextField {
    RT_CLASS(TextTime, display::GameTextField)
public:
    using Completion = std::function<void()>;
    static constexpr std::uint32_t kGreen = 0x33CC00;
    // A coordinate left at 0 (the default position).
    static constexpr std::int32_t kUnset = -255;

    explicit TextTime(Completion callFun = nullptr, std::uint32_t color = kGreen,
                      bool selectable = false, bool multiline = false,
                      const rt::String& autoSize = u"left");

    // Seconds shown when show() is given 0.
    std::int32_t duration = 3;

    static rt::Ref<TextTime> show(const rt::String& text, double seconds = 0,
                                  std::uint32_t color = kGreen, double delay = 0,
                                  Completion callFun = nullptr, std::int32_t x = kUnset,
                                  std::int32_t y = kUnset);
    // The instance form of show (the static show makes a new message and calls it); `text` is
    // markup (see GameTextField).
    void showMessage(const rt::String& text, double seconds = 0, std::uint32_t color = kGreen,
                  double delay = 0, Completion callFun = nullptr);

private:
    void hideComplete();
    Completion _callFun;
};

}  // namespace game::components
