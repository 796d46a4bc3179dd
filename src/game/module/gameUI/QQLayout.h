#pragma once
// What the QQ panels and icons share besides their layout (which they read through
// game::ui::Layout): showing a gift panel once made, showing or hiding a part that may be
// missing, and the membership page.
#include "rt/DisplayObject.h"
#include "rt/Value.h"

namespace game::module {
class SinglePanel1;
}

namespace game::module::gameUI::qqlayout {

// A gift panel's showPanel: makes the one panel when there is none (centred on the stage), then
// shows it with value on the third view layer.
void placeAndShow(const rt::Ref<SinglePanel1>& panel, bool made, const rt::Value& value);
template <class P>
void showOnce(rt::Ref<P>& panel, const rt::Value& value) {
    const bool made = !panel;
    if (made) panel = rt::make<P>();
    placeAndShow(panel, made, value);
}
// Shows or hides obj when it exists.
void show(const rt::Ref<rt::DisplayObject>& obj, bool visible);
// Opens the main model's membership page (qq.yellow.url, or year_url) in a new window.
void openMembershipPage(bool yearly);

}  // namespace game::module::gameUI::qqlayout
