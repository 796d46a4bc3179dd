#pragma once
// A full-screen movie of the playback action list (the result movie closes the list).
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleMovieVO : public rt::Object {
    RT_CLASS(BattleMovieVO, rt::Object)
public:
    rt::String className = u"";
    explicit BattleMovieVO(const rt::String& name) : className(name) {};
    static constexpr const char16_t* START = u"fight.view.StartFire";
    static constexpr const char16_t* WIN = u"fight.view.SuccessBattle";
    static constexpr const char16_t* LOST = u"fight.view.LosingBattle";
    static constexpr const char16_t* DRAW = u"fight.view.DrawBattle";
};

}  // namespace game::vo::battle
