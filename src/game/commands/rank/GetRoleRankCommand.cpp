/*
 * Builds a temporary page from the whole reply and copies its fields into the shared roleRankVO,
 * which stays the same object, so whoever holds it sees the new page.
 */
#include "game/commands/rank/GetRoleRankCommand.h"

#include "game/model/RankModelLocator.h"
#include "game/utils/IHashMap.h"
#include "game/vo/rank/RoleBottomVO.h"
#include "game/vo/rank/RoleRankVO.h"
#include "rt/DynObject.h"

namespace game::commands::rank {

void GetRoleRankCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"ranks")) return;
    using vo::rank::RoleRankVO;
    const auto page = RoleRankVO::getInstanceByObject(rt::Value(data));
    // Corrected on the temporary page, so the model gets its final number in one call.
    if (page->currentPage() == 0) page->currentPage(1);
    const auto model = model::RankModelLocator::getInstance()->roleRankVO;
    model->search = page->search;
    model->bottom = page->bottom;
    model->currentPage(page->currentPage());
    model->total(page->total());
    model->dataList(page->dataList());
}

}  // namespace game::commands::rank
