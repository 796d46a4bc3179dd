#pragma once
// The ranking model.
#include "rt/Reflection.h"

namespace game::vo::arena {
class RoleRankVO;
}

namespace game::model {

class RankModelLocator : public rt::Object {
    RT_CLASS(RankModelLocator, rt::Object)
public:
    static RankModelLocator& getInstance();
    RankModelLocator();
    ~RankModelLocator() override;

    rt::Ref<vo::arena::RoleRankVO> roleRankVO;
};

}  // namespace game::model
