#pragma once
// One priest of the blessing tab's row (a PriestsVO): the priest's figure ("P" + id inside
// priest.Image), the arrow on to the next priest (none after priest 5), the title in the
// priest's rank colour and the gold button (priests 2 to 5 that take gold). A click on the
// figure donates for coins at once; the gold button asks through the pay panel ("200380",
// remembered choice "priest_bless" / "function") and donates for gold. A priest that takes no
// coins is greyed and its figure does nothing. Hovering the figure reports
// ITEMRENDERER_ROLL_OVER / _OUT (the tab's coin tip); hovering the gold button shows the gold
// price ("200381") in ItemBlessTipPanel.
// Layout: Church.xml "blessTab/priestList" (priest, goldBlessBtn, priestName).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class PriestListItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(PriestListItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    PriestListItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> priest;
    rt::Ref<display::GameTextField> priestName;
    rt::Ref<components::Button> goldBlessBtn;
    const rt::Ref<vo::church::PriestsVO>& vo() const { return _vo; }
    // priest.Image and priest.Direction (null when the picture lacks them).
    rt::Ref<rt::DisplayObject> image() const;
    rt::Ref<rt::DisplayObject> direction() const;

private:
    void GoldBlessBtnOverHandle(rt::MouseEvent& e);
    void GoldBlessBtnOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void MouseOutHandle(rt::MouseEvent& e);
    void ImageIsClickHandle(rt::MouseEvent& e);
    void GoldBlessBtnClickHandle(rt::MouseEvent& e);
    void AlertCloseHandle();
    void donate(bool gold);
    rt::String coloredTitle() const;

    rt::Ref<vo::church::PriestsVO> _vo;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::church
