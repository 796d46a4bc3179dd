#pragma once
// What the result views read from their layout elements the same way: JSON objects held in
// attributes and the stretched background of an entry "bg" (its bitmap class in `data`, its inner
// rectangle {x, y, w, h} in `property`); and the parts they make alike: their layers, the icon
// holder and the small close button.
#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::module::gameUI::result {

// The JSON object of an attribute text; null for an empty text or one that does not decode.
rt::Value jsonOf(const rt::String& text);
// Sets each member of the attribute's JSON object on the target's property of the same name.
void dressFrom(rt::Object& target, const rt::String& text);
// Clears the layer's graphics and draws the entry's bitmap over w x h, stretched by its inner
// rectangle; nothing more without the bitmap.
void drawGrid9(rt::Sprite& layer, const ui::Layout& bg, double w, double h);

// A left-aligned html text field named name that shows its whole text (no ellipsis).
rt::Ref<display::GameTextField> newField(const char16_t* name);
// A sprite named name, added to parent (a view's back or text layer).
rt::Ref<rt::Sprite> addLayer(rt::DisplayObjectContainer& parent, const char16_t* name);
// The icon holder "iconBg" at (x, y), added to parent.
rt::Ref<rt::MovieClip> addIconBg(rt::DisplayObjectContainer& parent, double x = 0, double y = 0);
// The small close button "closeBtn" (UI.Btn.closbtn11) at (185, 9), added to layer; null (and
// nothing added) without the skin.
rt::Ref<rt::SimpleButton> addCloseBtn(rt::Sprite& layer);

}  // namespace game::module::gameUI::result
