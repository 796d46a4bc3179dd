#include "game/commands/exchange/ExchangeTradeCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "game/vo/exchange/ExchangeTradeVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeTradeCommand::params() {
    auto p = CommandBase::params();
    const auto deal = event().trade();
    // Each line as an object of its four fields; a deal without lines sends empty lists.
    auto lines = [](const rt::Ref<rt::Array>& from) {
        auto out = rt::make<rt::Array>();
        if (!from) return out;
        for (const rt::Value& v : from->items()) {
            if (auto line = v.as<vo::exchange::ExchangeTradeItemVO>()) out->push(line->toRequest());
        }
        return out;
    };
    p->set(u"purchase", rt::Value(lines(deal ? deal->purchase : nullptr)));
    p->set(u"sell", rt::Value(lines(deal ? deal->sell : nullptr)));
    p->set(u"auto_cd", event().auto_cd);
    p->set(u"auto_token", event().auto_token);
    return p;
}

void ExchangeTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, true, u"ExchangeTradeCommand", RECORD.actionText());
}

}  // namespace game::commands::exchange
