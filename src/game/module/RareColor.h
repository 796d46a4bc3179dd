#pragma once
// The markup colour of a rarity's name in the views' sentences ("#" and six digits): 2 green
// "#36c411", 3 blue "#00a2ff", 4 purple "#cd91ff", 5 red "#f01f73", 10 gold "#d2ba6b", any
// other white "#FFFFFF". With orange, 6 is "#ffa500" (the church's add-on cells name that rarity).
#include <cstdint>

#include "rt/String.h"

namespace game::module {

inline rt::String rareHtmlColor(std::int32_t rare, bool orange = false) {
    switch (rare) {
        case 2: return u"#36c411";
        case 3: return u"#00a2ff";
        case 4: return u"#cd91ff";
        case 5: return u"#f01f73";
        case 6: return orange ? u"#ffa500" : u"#FFFFFF";
        case 10: return u"#d2ba6b";
        default: return u"#FFFFFF";
    }
}

}  // namespace game::module
