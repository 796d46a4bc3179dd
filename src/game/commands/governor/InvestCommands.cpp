#include "game/commands/governor/InvestCommands.h"

#include "game/model/GovernorModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "rt/DynObject.h"

namespace game::commands::governor {

namespace {

void storeInvest(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& invest = model::GovernorModelLocator::getInstance()->investVO;
    if (!invest) return;
    if (data->hasOwn(u"max_coins")) invest->max_coins(rt::toUint32(data->get(u"max_coins")));
    if (data->hasOwn(u"shareholders")) invest->updataShareholders(data->get(u"shareholders"));
    if (data->hasOwn(u"harbor_economy"))
        invest->harborEconomyVO(vo::governor::HarborEconomyVO::getInstanceByObject(data->get(u"harbor_economy")));
    if (data->hasOwn(u"investment"))
        invest->investmentVO(vo::governor::InvestmentVO::getInstanceByObject(data->get(u"investment")));
}

}  // namespace

void GetInvestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) { storeInvest(isSuccessful, data); }

void InvestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) { storeInvest(isSuccessful, data); }

}  // namespace game::commands::governor
