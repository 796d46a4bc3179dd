#pragma once
// One page of a role ranking into RankModelLocator::roleRankVO, updated in place: search,
// bottom, currentPage (0 or missing read as 1), total (and so pageNum), and the rows last, so
// the views bound to dataList read a page whose other figures are already the new ones. A
// failed reply, or one without "ranks", changes nothing.
#include "game/events/rank/GetRoleRankEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::rank {

class GetRoleRankCommand
    : public mvc::commands::RequestCommand<events::rank::GetRoleRankEvent, game::common::ServiceList::GET_ROLE_RANK> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::rank
