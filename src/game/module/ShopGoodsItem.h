#pragma once
// What the goods cells of the guild shop and the champion shop share (GuildExchangeItem and
// KuafuShopItem): the item's picture (a blessing's over the church's back and rarity glow,
// BlessPicture), its title in its rarity colour, its price in the shop's currency in red with the
// currency's icon and tip, and the exchange button: a balance below the price is told the shop's
// refusal and sends nothing; otherwise the player is asked (the shop's price text, the price,
// "3000005", the bold title) and OK exchanges the item. Hovering the picture reports
// ITEMRENDERER_ROLL_OVER / _OUT (in the application build only where the shop says so).
//
// A cell builds in its own constructor, so the layout fills the fields of its own class table.
#include <cstdint>

#include "game/module/ExchangeCell.h"
#include "game/vo/Forward.h"
#include "rt/XML.h"

namespace game::module {

class ShopGoodsItem : public ExchangeCell {
    RT_CLASS(ShopGoodsItem, ExchangeCell)
public:
    void setData(const rt::Value& value) override;

    const rt::Ref<vo::item::ItemBasicVO>& obj() const { return _obj; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }
    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }

protected:
    // A shop's texts and looks.
    struct Shop {
        rt::Ref<rt::XML> document;
        const char16_t* path;        // the cell's layout element
        rt::String currencyIcon;     // the icon's resource kind (ResourceResultVO)
        const char16_t* currencyTip;  // the currency's name, on its icon and before the price
        const char16_t* refusal;     // a balance below the price
        const char16_t* priceText;   // the question's start, before the price
        bool hoverInApp;             // the hover reports in the application build too
    };

    ShopGoodsItem() = default;
    void build(const Shop& shop);

    // The item's price and the player's balance in the shop's currency.
    virtual std::uint32_t price(const vo::item::ItemBasicVO& item) const = 0;
    virtual double balance() const = 0;
    // Sends the exchange of the item.
    virtual void exchange(const vo::item::ItemBasicVO& item) = 0;

private:
    void MouseOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void ExChangeBtnClickHandle(rt::MouseEvent& e) override;
    void closeHandler(events::core::CloseEvent& e) override;

    rt::Ref<vo::item::ItemBasicVO> _obj;
    rt::Ref<components::GameLoader> _scoreIcon;
    const char16_t* _currencyTip = u"";
    const char16_t* _refusal = u"";
    const char16_t* _priceText = u"";
};

}  // namespace game::module
