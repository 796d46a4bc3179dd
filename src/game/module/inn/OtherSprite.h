#pragma once
// The tavern's pointer view, shown away from the bar girl's and the gambling harbour: a
// notice, the list of every harbour with a bar girl (HarborItem, in table order) and the
// pointers to the bar girl's harbour and, while the gambling feature is shown, the gambling
// harbour (InnHarborItem). Both lists are refilled on every showing from the static harbour
// table and the feature state of that moment; the pointer list is made once.
// Layout: Inn.xml "gambleTab/otherSprite" (noGirlTxt; harborList and list place the lists).
#include "game/Forward.h"
#include "rt/Sprite.h"

namespace game::module::inn {

class OtherSprite : public rt::Sprite {
    RT_CLASS(OtherSprite, rt::Sprite)
public:
    OtherSprite();

    void show();
    void hide();

    rt::Ref<display::GameTextField> noGirlTxt;
    const rt::Ref<components::velmarComponents::List>& harborList() const { return _harborList; }
    // Null before the first showing.
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

private:
    void initHandler();

    rt::Ref<components::velmarComponents::List> _harborList, _list;
};

}  // namespace game::module::inn
