#include "game/commands/exchange/ExchangeReplyStore.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

namespace {

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

}  // namespace

bool ExchangeReplyStore::readExchange(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data,
                                      bool when, const std::function<void(const rt::Ref<vo::exchange::ExchangeInfoVO>&)>& keep) {
    if (!data) return true;
    return common::replyStep(owner, {action, data}, u"cargoes", common::ReplyShape::rowsOf(common::CARGO), when,
                             [&](const rt::Value& cargoes) {
                                 // The goods as the shape read them (a list written as an object by index).
                                 if (data->hasOwn(u"cargoes")) data->set(u"cargoes", cargoes);
                                 keep(vo::exchange::ExchangeInfoVO::getInstanceByObject(rt::Value(data)));
                             });
}

void ExchangeReplyStore::storeExchange(const rt::Ref<rt::DynObject>& data, bool markets, const char16_t* owner,
                                       const rt::String& action) {
    if (!data) return;
    const auto& main = mainVO();
    readExchange(owner, action, data, true, [&](const rt::Ref<vo::exchange::ExchangeInfoVO>& exchange) { main->exchangeInfoVO(exchange); });
    if (data->hasOwn(u"refresh_left_seconds")) main->refreshLeftSeconds(rt::toInt32(data->get(u"refresh_left_seconds")));
    if (markets) storeMarkets(data, owner, action);
}

void ExchangeReplyStore::storeInformation(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    const std::uint32_t bonus = data->hasOwn(u"profit_multiply") ? rt::toUint32(data->get(u"profit_multiply")) : 0u;
    mainVO()->exchangeInformationVO(vo::exchange::ExchangeInformationVO::getInstanceByObject(rt::Value(data), bonus));
}

void ExchangeReplyStore::storeMarkets(const rt::Ref<rt::DynObject>& data, const char16_t* owner, const rt::String& action) {
    if (!data) return;
    common::readReply(owner, {action, data}, u"markets", common::ReplyShape::of(common::MARKET_TRENDS), [&](const rt::Value& markets) {
        mainVO()->exchangeMarkets(vo::exchange::MarketMainVO::getInstanceByObject(markets));
    });
}

void ExchangeReplyStore::storeShop(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    mainVO()->shopInfoVO(vo::exchange::ShopInfoVO::getInstanceByObject(rt::Value(data)));
}

void ExchangeReplyStore::storeShopChange(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    auto fresh = vo::exchange::ShopInfoVO::getInstanceByObject(rt::Value(data));
    const auto& main = mainVO();
    if (const auto held = main->shopInfoVO()) {
        if (data->hasOwn(u"shelf")) held->shelf = fresh->shelf;
        else fresh->shelf = held->shelf;
        if (data->hasOwn(u"logs")) held->logs = fresh->logs;
    }
    main->shopInfoVO(fresh);
}

rt::String ExchangeReplyStore::errorType(const rt::Ref<rt::DynObject>& data) {
    if (!data) return rt::String::empty();
    auto error = data->get(u"error").as<rt::DynObject>();
    if (!error) return rt::String::empty();
    auto type = error->get(u"type");
    return type.isString() ? rt::toString(type) : rt::String::empty();
}

}  // namespace game::commands::exchange
