#pragma once
// A row of the guild battle's member ranking: the position, the member's name as a link in
// e96c70 (a row without a member keeps the name it showed), the merit in short form with the
// full number as its tip; bg1 on the first row only. A tap on the name opens the member's
// profile.
//
// Layout: Corps.xml "corps/corpsArenaInfo/corpsArena/corpsMemberItem" (config width/height).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class CorpsMemberItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(CorpsMemberItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    CorpsMemberItem();

    rt::Ref<display::GameTextField> numberText, nameText, militaryText;
    rt::Ref<rt::DisplayObject> bg1, bg2;

protected:
    void dataChanged() override;

private:
    void guildClickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
