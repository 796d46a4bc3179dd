#pragma once
// One candidate row of the partner tab (a RecruitPartnerSimpleVO): the portrait, the name in its
// rarity colour, the coin price ("810311"), the suitable jobs ("810309"), the strongest of the
// six base attributes ("810310") and the recruit button. The recruit goes out for coins when the
// role has the candidate's coin price, else the pay panel offers it for the gold price
// ("810316"). Pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT (the partner tip) in the
// web build; the application build's "+" button opens the tip laid out for the device.
// Layout: Inn.xml "partnerItem" (nameText, coinsText, fitText, abilityText, buyBtn; imgIcon with
// view and property: the portrait's holder).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class RecruitPartnerItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(RecruitPartnerItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    RecruitPartnerItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObjectContainer> imgIcon;
    rt::Ref<components::Button> buyBtn;
    rt::Ref<display::GameTextField> nameText, coinsText, fitText, abilityText;
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }
    const rt::String& candidateId() const { return _candidateId; }

private:
    void clickHandler(rt::MouseEvent& e);
    void alertClickHandler();

    std::uint32_t __coins = 0;
    std::uint32_t _gole = 0;
    rt::String _candidateId;
    rt::Ref<components::GameLoader> _gameLoader;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
