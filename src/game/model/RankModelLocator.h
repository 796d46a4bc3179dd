/*
 * Keeps one ranking value object in a singleton; the reference is public, so other code can
 * replace it.
 */
#pragma once
// The ranking model.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class RankModelLocator : public rt::Object, public rt::Singleton<RankModelLocator> {
    RT_CLASS(RankModelLocator, rt::Object)
public:
    explicit RankModelLocator(Token);

    rt::Ref<vo::rank::RoleRankVO> roleRankVO;
};

}  // namespace game::model
