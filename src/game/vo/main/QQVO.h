#pragma once
// The QQ platform state: profile, membership links, the three pack lists and which pack offer
// to show (0 none, 1 membership packs, 2 a daily pack takeable now, 3 daily packs, none takeable).
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace rt {
class Array;
}
namespace game::vo::qq {
class QQInfoVO;
class QQYellowVO;
}  // namespace game::vo::qq

namespace game::vo::main {

class QQVO : public utils::bind::Data {
    RT_CLASS(QQVO, utils::bind::Data)
public:
    using Info = rt::Ref<qq::QQInfoVO>;
    using Yellow = rt::Ref<qq::QQYellowVO>;
    using List = rt::Ref<rt::Array>;

    QQVO();
    ~QQVO() override;

    Info info() const { return _info; }
    void info(const Info& v);
    Yellow yellow() const { return _yellow; }
    void yellow(const Yellow& v);
    std::int32_t showPack() const { return _showPack; }
    void showPack(std::int32_t v);
    List yellow_packs() const { return _yellow_packs; }
    void yellow_packs(const List& v);
    List yellow_year_daily_packs() const { return _yellow_year_daily_packs; }
    void yellow_year_daily_packs(const List& v);
    List yellow_daily_packs() const { return _yellow_daily_packs; }
    void yellow_daily_packs(const List& v);

    Info _info;
    Yellow _yellow;
    std::int32_t _showPack = 0;
    List _yellow_packs, _yellow_year_daily_packs, _yellow_daily_packs;

    // Null for a null object. Daily packs are sorted by level; without "info" none counts as takeable.
    static rt::Ref<QQVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
