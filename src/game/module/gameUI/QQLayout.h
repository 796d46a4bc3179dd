#pragma once
// The QQ panels' and icons' reading of their elements of the HUD layout document
// (Constants::UIC_GAME_UI): a copy of an element, the property text of one of its entries, an
// entry's view made and placed, a part of a builder's receiver. Missing elements and entries
// give null and "" so a panel with an incomplete document still builds.
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/XML.h"

namespace rt {
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

namespace game::module {
class SinglePanel1;
}

namespace game::module::gameUI::qqlayout {

// A copy of the element `name` of the HUD layout document; null without one.
rt::Ref<rt::XML> element(const rt::String& name);
// The `property` attribute of layout's first child `entry`; "" without one.
rt::String property(const rt::Ref<rt::XML>& layout, const rt::String& entry);
// An instance of the class named by the entry's `view`, dressed by its `property`, named
// `name` and added to parent; null (logged) when the entry or the class is missing. A property
// text that does not decode leaves the object undressed (logged).
rt::Ref<rt::DisplayObject> viewOf(const rt::Ref<rt::XML>& layout, const rt::String& entry, const rt::String& name,
                                  rt::DisplayObjectContainer& parent);
// The part a SimpleUIUtil builder stored under name, as T; null when absent.
template <class T>
rt::Ref<T> part(const rt::Ref<rt::DynObject>& parts, const rt::String& name) {
    return parts && parts->hasOwn(name) ? parts->get(name).as<T>() : nullptr;
}
// Shows or hides obj when it exists.
void show(const rt::Ref<rt::DisplayObject>& obj, bool visible);
// Builds a panel's parts of layout (display objects, buttons, texts and, with statics, static
// texts) in a scratch box and moves them onto panel; gives the parts by name.
rt::Ref<rt::DynObject> buildParts(const rt::Ref<rt::XML>& layout, rt::DisplayObjectContainer& panel, bool statics);
// A new sprite named name, placed by the layout's entry of that name (unplaced, logged, when
// its property does not decode), added to panel.
rt::Ref<rt::Sprite> box(const rt::Ref<rt::XML>& layout, const rt::String& name, rt::DisplayObjectContainer& panel);
// Opens the main model's membership page (qq.yellow.url, or year_url) in a new window.
void openMembershipPage(bool yearly);

}  // namespace game::module::gameUI::qqlayout
