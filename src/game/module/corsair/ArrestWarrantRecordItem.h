#pragma once
// One row of the wanted list: the warrant's title, the wanted player's name as a link (his
// information window) and the first reward's text, with an attack link that sends the attack on
// the player's uid at once (auto_cd true; the server checks everything). The player's name and
// the reward text are escaped before they go into the markup.
//
// Layout: Corsair.xml "awri/arrestWarrantRecordInfo/arrestWarrantRecordItem": the texts
// arrestWarrantTitleText, arrestWarrantNameText, arrestWarrantMoneyText, the link's place
// arrestWarrantAttackText, config (width, height: the row's size).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corsair {

class ArrestWarrantRecordItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ArrestWarrantRecordItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ArrestWarrantRecordItem();

    void setData(const rt::Value& value) override;
    const rt::Ref<vo::corsair::CorsairSingleVO>& entry() const { return _csVO; }

    rt::Ref<display::GameTextField> arrestWarrantTitleText, arrestWarrantNameText, arrestWarrantMoneyText;
    rt::Ref<components::TextLink> arrestWarrantAttackText;

private:
    void clickNameHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void MouseOutHandle(rt::MouseEvent& e);
    void AttackCorsairHandle(rt::MouseEvent& e);

    rt::Ref<vo::corsair::CorsairSingleVO> _csVO;
    rt::Connections _listeners;
};

}  // namespace game::module::corsair
