#include "game/display/GameTextField.h"

namespace game::display {

RT_DEFINE_CLASS(GameTextField, "game.display.GameTextField") {
    c.constructible();
}

GameTextField::GameTextField(std::uint32_t color, bool selectable, bool multiline, const rt::String& autoSize) {
    setTextColor(color);
    setSelectable(selectable);
    setMultiline(multiline);
    setAutoSize(autoSize);
}

}  // namespace game::display
