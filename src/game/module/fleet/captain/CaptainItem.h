#pragma once
// The cell of one partner (PartnerSimpleVO) in the captain tab's lists, on its captain place and
// in the shipyard's ship detail: the portrait (50 x 50), the status line ("7100681" on a post
// over "710068" on a trade route: a post's own name does not fit the cell's 52 px, the detail
// panel names it) and the "+" button that opens the partner's detail panel. A click reports
// ITEMRENDER_SELECTED until clear(); pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT
// in the web build only. Layout: Fleet.xml "captainTab" > "captainItem".
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::captain {

class CaptainItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(CaptainItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    CaptainItem();

    rt::Ref<rt::DisplayObject> exclamation, ask, postIcon;
    rt::Ref<display::GameTextField> statusText;
    rt::Ref<rt::DisplayObject> increaseBtn;
    rt::Ref<components::GameLoader> _gameLoader;

    // Stops the cell from reporting clicks as selections.
    void clear();
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

protected:
    void dataChanged() override;

private:
    void increaseBtnClickHandler(rt::Event& e);
    void clickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::captain
