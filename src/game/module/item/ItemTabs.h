#pragma once
// What the item window's tabs do alike: the orange glow of a picked cell, the closing of the
// chat option panel's menu, and the option row's radio group and chosen option of a tab class.
#include "game/components/RadioButtonGroup.h"
#include "rt/Forward.h"
#include "rt/Singletons.h"

namespace game::module::item {

// The highlight of a cell: an orange glow, on or off.
void glowCell(const rt::Ref<rt::DisplayObject>& cell, bool on);
// Closes the option menu where one was made.
void closeOptionMenu();

// The radio group of Tab's option row (made with the pair) and its chosen option (null until
// one is), one pair per tab class until the registry's reset.
template <class Tab, class Option>
struct TabChoice : rt::Object {
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<Option> chosen;

    static TabChoice& of() { return *rt::Singletons::instance<TabChoice>([] { return rt::make<TabChoice>(); }); }
};

}  // namespace game::module::item
