#pragma once
// A row of the popular-goods ranking (a WorldGameRankVO): rank, nickname and quantity over a
// separator line (bg1), odd rows highlighted (bg2). Layout: Exchange.xml "PopulerRankItem"
// (rankText, nameText, quantityText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class PopulerRankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(PopulerRankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    PopulerRankItem();

    rt::Ref<display::GameTextField> rankText, nameText, quantityText;
    rt::Ref<rt::Sprite> bg1, bg2;

protected:
    void dataChanged() override;
};

}  // namespace game::module::exchange
