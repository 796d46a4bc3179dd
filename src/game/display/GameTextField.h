#pragma once
// The system's text field on the runtime's TextField: text colour, selectability, line mode and
// auto-size given at construction.
#include <cstdint>

#include "rt/TextField.h"

namespace game::display {

class GameTextField : public rt::TextField {
    RT_CLASS(GameTextField, rt::TextField)
public:
    explicit GameTextField(std::uint32_t color = 0, bool selectable = false, bool multiline = false,
                           const rt::String& autoSize = u"left");
};

}  // namespace game::display
