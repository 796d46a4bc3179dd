#pragma once
// What the exchange cells of the guild shop, the champion shop and the church's fragment
// composing share (GuildExchangeItem, KuafuShopItem through ShopGoodsItem, and
// BlessFragmentItem): a 105 x 130 cell with a title, a price text, the exchange button and the
// picture (the 50 x 50 loader in iconImg, a blessing's drawn with BlessPicture), the roll over and
// out reports, and the exchange that asks first and acts on OK (closeHandler).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/church/BlessPicture.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module {

class ExchangeCell : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ExchangeCell, components::velmarComponents::abstract::ItemRendererBase)
public:
    // The colour of an item's title: rarity 0 and 1 as 11 ("000000").
    static rt::String titleColor(std::int32_t rare);

    rt::Ref<display::GameTextField> nameText, needFragmentText;
    rt::Ref<components::Button> exChangeBtn;
    rt::Ref<rt::Sprite> iconImg;
    const church::BlessPicture& picture() const { return _picture; }

protected:
    ExchangeCell();

    // The cell's reports of the pointer over and off it (ITEMRENDERER_ROLL_OVER / _OUT).
    void rollOver();
    void rollOut();
    // Asks text (OK and cancel, style "alert3"); the answer goes to closeHandler while the cell lives.
    void ask(const rt::String& text);

    virtual void ExChangeBtnClickHandle(rt::MouseEvent& e) = 0;
    virtual void closeHandler(events::core::CloseEvent& e) = 0;

    rt::Ref<components::GameLoader> _gameLoader;
    church::BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module
