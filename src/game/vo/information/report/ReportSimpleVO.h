#pragma once
// One report of the mailbox. So far its category ("BATTLE" for a battle report) and, for a battle
// report, its battle's id and the two sides' names (what a share into the chat names); the other
// fields come with the mailbox.
#include "rt/Reflection.h"

namespace game::vo::information::report {

class ReportSimpleVO : public rt::Object {
    RT_CLASS(ReportSimpleVO, rt::Object)
public:
    static constexpr const char16_t* BATTLE = u"BATTLE";

    rt::String category = rt::String::empty();
    rt::String battle_id = rt::String::empty();
    rt::String battleLeftNickName = rt::String::empty();
    rt::String battleRightNickName = rt::String::empty();

    // A new ReportSimpleVO from a report object of a reply (members copied by name).
    static rt::Ref<ReportSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::report
