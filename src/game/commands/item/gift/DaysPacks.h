#pragma once
// The day-pack replies' one step: a reply with days_packs renews the gift model's day map and
// redraws the day-pack panel; a reply without them changes nothing.
#include "rt/DynObject.h"

namespace game::commands::item::gift {

class DaysPacks {
public:
    DaysPacks() = delete;
    static void show(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::commands::item::gift
