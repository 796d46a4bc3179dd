#pragma once
// One raider of the raider panel: the name as a link to the player's profile (none for the
// player's own, "0" or an empty uid; the nickname is escaped before it goes into the link),
// the force with its tip, and the replay link, which selects the row.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class StoryRaiderItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(StoryRaiderItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    StoryRaiderItem();

    rt::Ref<display::GameTextField> nameText, forceText, linkText;
    rt::String roleID = rt::String::empty();

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void nameClick(rt::MouseEvent& e);

    rt::Connections _listeners;
};

}  // namespace game::module::story
