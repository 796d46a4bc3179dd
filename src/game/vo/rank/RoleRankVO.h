#pragma once
// One page of a role ranking (eight rows), the one of the run kept by RankModelLocator::roleRankVO
// and updated in place by the ranking request. dataList holds the rows (RoleRankSimpleVO by
// user_id, in reply order; null for a page without rows); total (notified as "total") sets
// pageNum to the pages of PAGE_NUM rows it takes.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::rank {

class RoleBottomVO;
class RoleRankSimpleVO;

class RoleRankVO : public PageData {
    RT_CLASS(RoleRankVO, PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 8;

    RoleRankVO();

    GAME_BINDABLE_CUSTOM(std::int32_t, total);
    // The search the server applied ("" for none).
    rt::String search = rt::String::empty();
    rt::Ref<RoleBottomVO> bottom;

    // Adds the row under its key (dataList made first when it is null).
    void addRank(const rt::Ref<RoleRankSimpleVO>& value);
    // A new page from a reply: total, page, search, bottom and a row per element of "ranks".
    static rt::Ref<RoleRankVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::rank
