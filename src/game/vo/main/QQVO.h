#pragma once
// The QQ platform state: profile, membership links, the three pack lists and which pack offer
// to show (0 none, 1 membership packs, 2 a daily pack takeable now, 3 daily packs, none takeable).
#include <cstdint>

#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::main {

class QQVO : public utils::bind::Data {
    RT_CLASS(QQVO, utils::bind::Data)
public:
    using Info = rt::Ref<qq::QQInfoVO>;
    using Yellow = rt::Ref<qq::QQYellowVO>;
    using List = rt::Ref<rt::Array>;

    QQVO();

    GAME_BINDABLE(Info, info);
    GAME_BINDABLE(Yellow, yellow);
    GAME_BINDABLE(std::int32_t, showPack);
    GAME_BINDABLE(List, yellow_packs);
    GAME_BINDABLE(List, yellow_year_daily_packs);
    GAME_BINDABLE(List, yellow_daily_packs);

    // Null for a null object. Daily packs are sorted by level; without "info" none counts as takeable.
    static rt::Ref<QQVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
