#pragma once
// The cell of one partner (PartnerSimpleVO) in the partner lists (the post tab's roster and its
// posted cells, the training tab, another player's officers, the automatic trade-route tab):
// the portrait (50 x 50), the name in its rarity colour and the status line (the trade route,
// then the post over it, then the ship over both). A click reports ITEMRENDER_SELECTED until
// clear(); pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT in the web build only; the
// app build's magnifier button opens the partner's card. Layout: Partners.xml "postItem".
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class PostItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(PostItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr std::int32_t WIDTH = 70, HEIGHT = 100;

    PostItem();

    rt::Ref<display::GameTextField> nameText, statusText;
    rt::Ref<rt::DisplayObject> postIcon, cross, exclamation, ask;
    rt::Ref<rt::DisplayObject> increaseBtn;
    rt::Ref<components::GameLoader> _gameLoader;

    // Stops the cell from reporting clicks as selections.
    void clear();

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void increaseBtnClickHandler(rt::Event& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::partners
