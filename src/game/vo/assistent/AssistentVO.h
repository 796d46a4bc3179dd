#pragma once
// The assistant's state: the online-time and invitation rewards and the activity points.
// roleActivityVO holds the reply's "role_activity" object as it came.
#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::assistent {

class AssistentVO : public rt::Object {
    RT_CLASS(AssistentVO, rt::Object)
public:
    AssistentVO();
    ~AssistentVO() override;

    rt::Ref<utils::HashMap> onlineRewards;
    rt::Ref<utils::HashMap> inviteRewards;
    rt::Value roleActivityVO = rt::null;
};

}  // namespace game::vo::assistent
