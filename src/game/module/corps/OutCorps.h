#pragma once
// The outer fort map: the two defence forts of the battle as clips from the layout (outterFort
// for the outer-defence fort, innerFort for the inner-defence fort; the birth forts have none).
// Each clip carries its fort record in its "data" property. A tap on an open fort runs the
// "corps" cool-down check and sends "corps/enter" for it; a closed fort tells why; the pointer
// over a fort shows the fort tip and, on an open one, a yellow glow.
//
// Layout: Corps.xml "corps/outCorps" (outterFort: frame 1 while its boss lives, 2 once fallen;
// innerFort).
//
// Lifetime: follows the fort table ("fortsHashMap") from startup to reset; the clips keep their
// record and their listeners while the map is hidden; everything goes with the map.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class OutCorps : public display::GameSprite {
    RT_CLASS(OutCorps, display::GameSprite)
public:
    OutCorps();

    // A boss record of a notice: the boss's life in the shared fort records; a boss with no life
    // left closes its fort, and a fallen outer-defence boss opens every inner-defence fort whose
    // boss lives, wherever it stands in the table. The clips are redrawn from the table.
    void updateFortInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);

    // The fort record a clip carries (null while it has none).
    static rt::Ref<vo::corps::CorpsFortVO> fortOf(const rt::Ref<rt::DisplayObject>& clip);

    // The fort tapped last (open or closed); the enter request sends it.
    std::uint32_t fort_id = 0;
    rt::Ref<rt::MovieClip> outterFort, innerFort;

protected:
    void reset() override;
    void startup() override;

private:
    void onFortsDataChange(const rt::Value& value);
    void onFortsClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void listen(const rt::Ref<rt::MovieClip>& clip);

    rt::Ref<utils::bind::BindUtils> _onFortsDataChangeBind;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::corps
