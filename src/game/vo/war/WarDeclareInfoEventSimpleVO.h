#pragma once
// One line of the harbour war log: its text, the time text shown after it, the war it is about
// and whether that war is over (its battle report can then be watched). No key: the log is an
// ordered list.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarDeclareInfoEventSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(WarDeclareInfoEventSimpleVO, rt::Object)
public:
    rt::String message;
    rt::String time;
    std::int32_t war_id = 0;
    bool complete = false;
    rt::Value hashMapKey() const override { return rt::null; }
    // A new line from one element of "game_logs", each field converted without a presence test.
    static rt::Ref<WarDeclareInfoEventSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
