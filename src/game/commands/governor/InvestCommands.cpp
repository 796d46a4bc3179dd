/*
 * Funnels both investment replies through one helper that writes them into the shared investment
 * model. The helper takes the caller's name and action text because readReply needs them, while
 * the command classes add nothing else of their own. Each key is handled on its own, so a reply
 * may carry any subset of them.
 */
#include "game/commands/governor/InvestCommands.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/GovernorModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "rt/DynObject.h"

namespace game::commands::governor {

namespace {

// Returns before touching anything when the reply failed, is missing, or the model does not exist
// yet. A reply holding just max_coins changes that one property and leaves the other three alone.
void storeInvest(const char16_t* owner, const rt::String& action, bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& invest = model::GovernorModelLocator::getInstance()->investVO;
    if (!invest) return;
    if (data->hasOwn(u"max_coins")) invest->max_coins(rt::toUint32(data->get(u"max_coins")));
    // Unlike the two records below, the shareholders are passed on raw, with no shape check at
    // this point.
    if (data->hasOwn(u"shareholders")) invest->updataShareholders(data->get(u"shareholders"));
    using commands::common::ReplyShape;
    const commands::common::ReplyOf reply{action, data};
    // The record object is built inside the lambda, so a refused economy never reaches the setter,
    // and the investment step still follows.
    commands::common::readReply(owner, reply, u"harbor_economy", ReplyShape::of(commands::common::HARBOUR_ECONOMY),
                                [&](const rt::Value& economy) {
                                    invest->harborEconomyVO(vo::governor::HarborEconomyVO::getInstanceByObject(economy));
                                });
    commands::common::readReply(owner, reply, u"investment", ReplyShape::of(commands::common::INVESTMENT),
                                [&](const rt::Value& investment) {
                                    invest->investmentVO(vo::governor::InvestmentVO::getInstanceByObject(investment));
                                });
}

}  // namespace

void GetInvestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    storeInvest(u"GetInvestCommand", RECORD.actionText(), isSuccessful, data);
}

void InvestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    storeInvest(u"InvestCommand", RECORD.actionText(), isSuccessful, data);
}

}  // namespace game::commands::governor
