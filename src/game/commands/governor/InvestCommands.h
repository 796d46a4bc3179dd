#pragma once
// The two investment requests (registered by controls::GovernorController on
// Constants::MN_GOVERNOR). Both replies are applied alike to the investment model
// (GovernorModelLocator::investVO), key by key: "max_coins", "shareholders" (a new map, so always
// announced), "harbor_economy", "investment" (each read as its record, common::HARBOUR_ECONOMY and
// common::INVESTMENT: one that is none is refused with one failure logged, and the property
// stays); a key the reply lacks leaves its property as it was and unannounced. A failed reply
// changes nothing.
#include "game/events/governor/GetInvestEvent.h"
#include "game/events/governor/InvestEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::governor {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class GetInvestCommand : public RequestCommand<events::governor::GetInvestEvent, ServiceList::GET_INVEST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class InvestCommand : public RequestCommand<events::governor::InvestEvent, ServiceList::INVEST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::governor
