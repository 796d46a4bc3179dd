#pragma once
// A cell of the divination board's card lists: the card's picture, its tip and a glow while the
// pointer is over it (the caption stays empty).
//
// Layout: Fleet.xml "divinationPanel/spiritCardItem" (config@width/height: the cell; cardBg,
// cardtext; icon: the picture's placement).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::spirit {

class SpiritCardItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SpiritCardItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    SpiritCardItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> cardBg;
    rt::Ref<display::GameTextField> cardtext;
    rt::Ref<vo::shipyard::SpiritCardVO> vo;
    rt::Ref<rt::DisplayObject> icon;

private:
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

    rt::Connections _listeners;
};

}  // namespace game::module::fleet::spirit
