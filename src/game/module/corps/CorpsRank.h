#pragma once
// The ranking view of the guild battle's rankings panel: the guild ranking and the member
// ranking (ten rows each, in the server's order), one shown at a time with its two column
// headings. The lists follow the model's "ranksHashMap" and "members"; each start re-applies the
// last enter reply.
//
// Layout: Corps.xml "corps/corpsArenaInfo/corpsArena" (labelText1, labelText2, list).
//
// Lifetime: the two bindings for the view's life.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"

namespace game::module::corps {

class CorpsRank : public display::GameSprite {
    RT_CLASS(CorpsRank, display::GameSprite)
public:
    CorpsRank();

    // The member ranking (true) or the guild ranking (false).
    void setMemberListVisible(bool flag = false);

    rt::Ref<display::GameTextField> labelText1, labelText2;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& memberList() const { return _memberList; }

protected:
    void reset() override {}
    void startup() override;

private:
    rt::Ref<components::velmarComponents::List> _list, _memberList;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::corps
