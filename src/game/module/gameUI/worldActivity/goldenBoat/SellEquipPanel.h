#pragma once
// The golden equipment sale: a purchase panel with the four equipment cells (items 2146 to 2149
// of the static equipment table; an item the table lacks leaves its cell empty, logged once),
// the gold price and (outside QQ) the VIP level it requires, from the sale record. OK buys
// ("fleet/take_golden_equip"); the panel stays open, and its OK button is disabled until the
// purchase's reply, so a second press sends nothing.
//
//   SellEquipPanel::show(rt::null);   // made and centred on first use
//
// Without a sale record setValue shows nothing.
//
// Layout: GameUI.xml "sellequippanel" (its parts, itemList1 to itemList4 with property).
#include <array>

#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

class SellEquipPanel : public BuyBasicSinglePanel, public rt::Singleton<SellEquipPanel> {
    RT_CLASS(SellEquipPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<SellEquipPanel>::Token;
    using rt::Singleton<SellEquipPanel>::getInstance;
    using rt::Singleton<SellEquipPanel>::exists;
    using rt::Singleton<SellEquipPanel>::existing;

    static constexpr double WIDTH = 500, HEIGHT = 410;
    // The items on sale, in cell order.
    static constexpr std::array<std::uint32_t, 4> ITEM_IDS = {2146, 2147, 2148, 2149};

    static void show(const rt::Value& value);

    explicit SellEquipPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // The purchase (OK): once, until purchaseEnded.
    void confirmFunction();
    // The purchase's reply arrived (either way): OK works again.
    void purchaseEnded();
    bool purchasePending() const { return _purchasePending; }

    rt::Ref<item::ItemList> _item1, _item2, _item3, _item4;

private:
    rt::Ref<vo::main::MainVO> _main;
    bool _purchasePending = false;
};

}  // namespace game::module::gameUI::worldActivity::goldenBoat
