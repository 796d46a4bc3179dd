/*
 * Builds the strengthening request, registering five fields although the constructor takes only
 * four.
 */
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"

namespace game::events::item::strengthen {

RT_DEFINE_CLASS(StrengthenConfirmEvent, "game.events.item.strengthen.StrengthenConfirmEvent") {
    c.var(u"role_item_id", &StrengthenConfirmEvent::role_item_id)
        .var(u"certain", &StrengthenConfirmEvent::certain)
        .var(u"auto_cd", &StrengthenConfirmEvent::auto_cd)
        .var(u"auto_token", &StrengthenConfirmEvent::auto_token)
        .var(u"level", &StrengthenConfirmEvent::level);
}

// auto_token is missing from this list on purpose of the class default, so it stays true. auto_cd
// precedes certain in the parameters; both are bool.
StrengthenConfirmEvent::StrengthenConfirmEvent(const rt::String& role_item_id, bool auto_cd, bool certain, std::uint32_t level)
    : MvcEvent(EVENT_ID), role_item_id(role_item_id), auto_cd(auto_cd), level(level), certain(certain) {}

}  // namespace game::events::item::strengthen
