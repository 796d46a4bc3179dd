/*
 * Declares an event whose key data are plain public fields, open to reading and writing by whoever
 * holds it, with constants to compare against keyCode.
 */
#pragma once
// flash.events.KeyboardEvent (KEY_DOWN / KEY_UP, bubbling).
#include <cstdint>

#include "rt/Event.h"

namespace rt {

class KeyboardEvent : public Event {
    RT_CLASS(KeyboardEvent, Event)
public:
    static constexpr const char16_t* KEY_DOWN = u"keyDown";
    static constexpr const char16_t* KEY_UP = u"keyUp";

    // An event made from its type alone bubbles, is not cancelable, and has its codes 0 and its
    // modifier flags false.
    explicit KeyboardEvent(const String& type, bool bubbles = true, bool cancelable = false,
                           std::uint32_t charCode = 0, std::uint32_t keyCode = 0,
                           std::uint32_t keyLocation = 0, bool ctrlKey = false,
                           bool altKey = false, bool shiftKey = false);

    std::uint32_t charCode = 0;
    std::uint32_t keyCode = 0;
    std::uint32_t keyLocation = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    Ref<Event> clone() const override;
    String toString() const override;
};

// Key codes the game uses.
namespace Keyboard {
// These are to be compared with keyCode, not charCode: 37 is LEFT here but '%' as an ASCII
// character.
inline constexpr std::uint32_t BACKSPACE = 8;
inline constexpr std::uint32_t TAB = 9;
inline constexpr std::uint32_t ENTER = 13;
inline constexpr std::uint32_t SHIFT = 16;
inline constexpr std::uint32_t CONTROL = 17;
inline constexpr std::uint32_t ESCAPE = 27;
inline constexpr std::uint32_t SPACE = 32;
inline constexpr std::uint32_t LEFT = 37;
inline constexpr std::uint32_t UP = 38;
inline constexpr std::uint32_t RIGHT = 39;
inline constexpr std::uint32_t DOWN = 40;
inline constexpr std::uint32_t DELETE = 46;
}  // namespace Keyboard

}  // namespace rt
