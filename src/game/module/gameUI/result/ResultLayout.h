#pragma once
// What the result views read from their layout elements the same way: JSON objects held in
// attributes and the stretched background of an entry "bg" (its bitmap class in `data`, its inner
// rectangle {x, y, w, h} in `property`).
#include "rt/Value.h"

namespace rt {
class Object;
class Sprite;
}  // namespace rt
namespace game::ui {
class Layout;
}

namespace game::module::gameUI::result {

// The JSON object of an attribute text; null for an empty text or one that does not decode.
rt::Value jsonOf(const rt::String& text);
// Sets each member of the attribute's JSON object on the target's property of the same name.
void dressFrom(rt::Object& target, const rt::String& text);
// Clears the layer's graphics and draws the entry's bitmap over w x h, stretched by its inner
// rectangle; nothing more without the bitmap.
void drawGrid9(rt::Sprite& layer, const ui::Layout& bg, double w, double h);

}  // namespace game::module::gameUI::result
