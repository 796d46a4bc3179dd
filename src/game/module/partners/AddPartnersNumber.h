#pragma once
// The purchase of more partner capacity for gold, opened by the post tab's capacity button with
// {gold: the capacity record's token_price, num: the capacity after the purchase}: the price line
// in gold (pay type QD_TYPE, no auto-buy setting) and the line naming the new capacity
// ("610116"). Confirming sends "partners/capacity_increase" on the partners channel; cancelling
// sends nothing. Layout: Partners.xml "addpartners" (addPartnersTip).
//
//   AddPartnersNumber::show(rt::Value(obj));   // made and centred on first use
#include "game/module/BuyBasicSinglePanel.h"

namespace game::module::partners {

class AddPartnersNumber : public BuyBasicSinglePanel, public rt::Singleton<AddPartnersNumber> {
    RT_CLASS(AddPartnersNumber, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<AddPartnersNumber>::Token;
    using rt::Singleton<AddPartnersNumber>::getInstance;
    using rt::Singleton<AddPartnersNumber>::exists;
    using rt::Singleton<AddPartnersNumber>::existing;

    static constexpr double WIDTH = 400, HEIGHT = 250;

    static void show(const rt::Value& value);

    explicit AddPartnersNumber(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    void confirmFunction();

    rt::Ref<display::GameTextField> addPartnersTip;
};

}  // namespace game::module::partners
