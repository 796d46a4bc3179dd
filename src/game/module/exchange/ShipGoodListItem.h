#pragma once
// A cargo entry of the trade information: the goods picture, the amount carried and the cost of
// one unit. Pointer over, out and down are reported as ItemRendererEvents (roll over, roll out,
// selected) with the entry itself as data. Layout: Exchange.xml "shipCargoes" (goodImg,
// cargoeName, cargoeOut).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class ShipGoodListItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipGoodListItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ShipGoodListItem();

    rt::Ref<display::GameTextField> cargoeName, cargoeOut;
    rt::Ref<rt::DisplayObject> goodImg;
    const rt::Ref<components::GameLoader>& goodImgLoad() const { return _goodImgLoad; }

protected:
    void dataChanged() override;

private:
    void onPointer(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _goodImgLoad;
    rt::Ref<vo::exchange::CargolItemVO> _cargolItemVO;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
