#pragma once
// The player of one side of a battle report.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattlePlayerVO : public rt::Object {
    RT_CLASS(BattlePlayerVO, rt::Object)
public:
    rt::String nickname = u"";
    rt::String header = u"";
    rt::String peerage = u"";
    rt::String portrait = u"";
    rt::String title = u"";
};

}  // namespace game::vo::battle
