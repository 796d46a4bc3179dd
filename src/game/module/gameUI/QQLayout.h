#pragma once
// What the QQ panels and icons share besides their layout (which they read through
// game::ui::Layout): showing or hiding a part that may be missing, and the membership page.
#include "rt/DisplayObject.h"

namespace game::module::gameUI::qqlayout {

// Shows or hides obj when it exists.
void show(const rt::Ref<rt::DisplayObject>& obj, bool visible);
// Opens the main model's membership page (qq.yellow.url, or year_url) in a new window.
void openMembershipPage(bool yearly);

}  // namespace game::module::gameUI::qqlayout
