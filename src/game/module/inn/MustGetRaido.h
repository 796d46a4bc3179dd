#pragma once
// One option of the guaranteed partner refresh (a GoldRefreshSimpleVO), 240 x 30: its radio
// button in GoldRefreshPartnerPanel::group (selected when it is the panel's chosen option), its
// price and its text. The row never shows the list's selection; a click anywhere selects its
// button and reports the row (ITEMRENDER_SELECTED).
// Layout: Inn.xml "goldrefreshpanel/goldrefresh" (goldImg, coinText, tipText; goldlist with
// property and itemStyle).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class MustGetRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(MustGetRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    MustGetRaido();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<rt::DisplayObject> goldImg;
    rt::Ref<display::GameTextField> coinText, tipText;
    rt::Ref<rt::Sprite> goldListItem;
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
