#pragma once
// The day-pack replies' one step: a reply with days_packs renews the gift model's day map and
// redraws the day-pack panel; a reply without them changes nothing, and one whose days_packs are
// no list of packs (or hold a row that is none) is refused, logged for owner and action.
#include "rt/DynObject.h"
#include "rt/String.h"

namespace game::commands::item::gift {

class DaysPacks {
public:
    DaysPacks() = delete;
    static void show(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::commands::item::gift
