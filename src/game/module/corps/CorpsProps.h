#pragma once
// The row of the battle props panel: the owned props (one row of five CorpsPropItems, following
// the model's "propsHashMap"; the props the player did not own before sparkle) and the buy
// button. Choosing a prop used at once asks to confirm and sends "corps/use_props" on the own
// role; choosing one for a target hides the row and hands the choice to the scene; buying goes
// through the "corps_props" cool-down check.
//
// Layout: Corps.xml "corps/corpsPropsInfo/corpsProps" (bg, buyBtn; list).
//
// Lifetime: the binding, the handlers and the confirmation's answer go with the row.
#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corps {

class CorpsProps : public rt::Sprite {
    RT_CLASS(CorpsProps, rt::Sprite)
public:
    CorpsProps();

    // Fills the row from the model and listens for the choice.
    void setDebugList();
    // Sparkles the icons of the props hash does not hold (all of them for a null hash).
    void playNewPropsMovie(const rt::Ref<utils::HashMap>& hash);

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<components::Button> buyBtn;
    // The prop waiting for its confirmation.
    rt::Ref<vo::corps::ItemCorpsVO> selectVO;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

private:
    void setPropsList(const rt::Value& value);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseClickHandler(components::velmarComponents::events::ListEvent& e);
    void closeHandler(events::core::CloseEvent& e);
    void buyBtnClickHandler(rt::MouseEvent& e);
    void confirmFun(bool autoCD);

    rt::Ref<components::velmarComponents::List> _list;
    bool _listening = false;
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::corps
