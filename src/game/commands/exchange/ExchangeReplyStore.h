#pragma once
// What the exchange and shop commands store from their replies into the main model, shared by
// the commands that store the same keys.
#include <functional>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/String.h"

namespace game::commands::exchange {

class ExchangeReplyStore {
public:
    ExchangeReplyStore() = delete;

    // The market a reply (to action) gives: an ExchangeInfoVO of the whole reply, its goods
    // ("cargoes") read as a list of their records (commands::common::CARGO, each named by its id)
    // in owner's step, handed to keep when `when`. Goods that are none are refused with one
    // failure logged, and keep is not called. Answers whether the step went through.
    static bool readExchange(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data, bool when,
                             const std::function<void(const rt::Ref<vo::exchange::ExchangeInfoVO>&)>& keep);
    // MainVO.exchangeInfoVO = the reply's state (readExchange: goods that are none keep the
    // state held); then refreshLeftSeconds when the reply has "refresh_left_seconds"; then, with
    // markets, the market trends (storeMarkets).
    static void storeExchange(const rt::Ref<rt::DynObject>& data, bool markets, const char16_t* owner, const rt::String& action);
    // MainVO.exchangeInformationVO from "harbors" with the reply's profit_multiply (0 without).
    static void storeInformation(const rt::Ref<rt::DynObject>& data);
    // MainVO.exchangeMarkets when the reply (to action) has "markets", read in owner's step as
    // the market trends' record (commands::common::MARKET_TRENDS: lists of goods and categories
    // of their fields' kinds); trends that are none are refused with one failure logged, and
    // the ones held stay. Nothing without the key.
    static void storeMarkets(const rt::Ref<rt::DynObject>& data, const char16_t* owner, const rt::String& action);
    // MainVO.shopInfoVO = the reply's shop.
    static void storeShop(const rt::Ref<rt::DynObject>& data);
    // A purchase or refresh: the reply's shop becomes the held one. The lists the reply lacks are
    // the held state's (a reply without "shelf" keeps the shelf on show rather than emptying it);
    // the lists it has also replace those of the state it supersedes.
    static void storeShopChange(const rt::Ref<rt::DynObject>& data);
    // The reply's error.type; empty when there is none.
    static rt::String errorType(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::commands::exchange
