#pragma once
// One entry of the shop's shelf (a ShopShelfItemVO): the picture, name, quantity and price in
// gold (when the entry has a gold price) or coins, with the discount; a discount of 0.3 or less
// colours the name #FF33CC and shows the spark; the recommended mark or the other one. Its
// buy button ("btn") asks for confirmation (PayPanel) and then buys the entry. The item an entry
// sells shows its tip while the pointer is over it; a fragment's tip shows what it composes into
// from a copy of that static row (the tips sort and fill what they are given). Layout: Exchange.xml "shopPanel/shelfItem"
// (listbg with image, goodsTitle, numtext, goodspriceout, coinsIcon, goldIcon and spark; btn with
// text; chaozhiIcon, tehuiIcon).
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::exchange {

class ShopShelfItem : public rt::MovieClip {
    RT_CLASS(ShopShelfItem, rt::MovieClip)
public:
    ShopShelfItem();

    // The plain resources (no item behind them); "SPIRIT" only with child_id 0.
    static bool isPlainResource(const rt::String& resource, std::uint32_t child_id);
    // The discount as the price text shows it.
    static std::uint32_t discountText(double discount);
    // The static item an entry sells: looked up by its item_categroy when its resource is "ITEM",
    // else by its resource, with its child_id; null for none (a plain resource included).
    static rt::Ref<rt::Object> itemOf(const vo::exchange::ShopShelfItemVO& entry);
    // The name of an entry: the plain resource's tip text or the item's title ("" for an unknown
    // item), a blank and the amount.
    static rt::String entryName(const vo::exchange::ShopShelfItemVO& entry);

    rt::Ref<rt::MovieClip> listbg, btn;
    rt::Ref<rt::DisplayObject> chaozhiIcon, tehuiIcon;
    rt::Ref<rt::TextField> numTxt, nameTxt, priceTxt;
    rt::Ref<rt::DisplayObject> coinsIcon, goldIcon;
    // The item the entry sells, for its tip (null for a plain resource or an unknown item).
    rt::Ref<rt::Object> itemBaseVo;

    void setData(const rt::Ref<vo::exchange::ShopShelfItemVO>& value);
    const rt::Ref<vo::exchange::ShopShelfItemVO>& data() const { return _shopShelfItemVo; }
    const rt::Ref<components::GameLoader>& imgLoadler() const { return _imgLoadler; }

private:
    void buyClick(rt::MouseEvent& e);
    void buyHandler();
    void getItemVo();
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _imgLoadler;
    rt::Ref<vo::exchange::ShopShelfItemVO> _shopShelfItemVo;
    rt::Connections _itemListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
