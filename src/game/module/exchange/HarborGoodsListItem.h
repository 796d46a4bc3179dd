#pragma once
// A harbour row of the trade information: the harbour's name as a link (its own harbour goes
// back to the city, another one opens the sea chart towards it) and, for each cargo line, what
// one unit would fetch there (the bonus counted only on a gain; #0B7200 for a gain or an even
// price, #FF1E00 for a loss) with the whole line's value in its tool tip (the bonus counted
// either way); the hot goods of the row's harbour is bold #00FF00 with a #006600 stroke. Even
// rows show listbg1, odd ones listbg2; the row of index 6 has none. Layout: Exchange.xml
// "harborsCargoes" (harborName, listbg1, listbg2; "priceText" places the prices).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class HarborGoodsListItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(HarborGoodsListItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    HarborGoodsListItem();

    rt::Ref<display::GameTextField> harborName;
    rt::Ref<rt::DisplayObject> listbg1, listbg2;
    // The price fields in cargo order.
    const std::vector<rt::Ref<display::GameTextField>>& prices() const { return _prices; }
    std::uint32_t harborID() const { return _harborID; }

protected:
    void dataChanged() override;

private:
    void harborNameClick(rt::MouseEvent& e);

    std::uint32_t _harborID = 0;
    rt::Ref<vo::exchange::ExchangeInformationSimpleVO> _exchangeInformationSimpleVO;
    std::vector<rt::Ref<display::GameTextField>> _prices;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
