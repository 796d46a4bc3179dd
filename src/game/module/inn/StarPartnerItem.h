#pragma once
// One entry of the partner tab's catalogue (an entry of the static partner table): its portrait.
// It never shows a selection; a click reports ITEMRENDER_SELECTED (nothing acts on it), pointer
// over and out report ITEMRENDERER_ROLL_OVER / _OUT (the partner tip) in the web build; the
// application build's "+" button opens the tip laid out for the device.
// Layout: Inn.xml "starPartnerItem" (its skins, cross and exclamation among them; posticon
// places the portrait's holder).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class StarPartnerItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(StarPartnerItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    StarPartnerItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<rt::DisplayObject> cross, exclamation;
    rt::Ref<rt::Sprite> posticon;
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _gameLoader;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
