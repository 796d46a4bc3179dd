/*
 * Takes a dismissed partner out of the held list by the id in the reply, not by the current
 * selection.
 */
#include "game/commands/partners/FirePartnersCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void FirePartnersCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"role_partner_id")) return;
    // Compared as text, so an id sent as a number still matches.
    const rt::String id = rt::toString(data->get(u"role_partner_id"));
    const auto& m = model::PartnersModelLocator::getInstance()->partnersVO;
    if (auto map = m->partnersHashMap()) {
        for (int i = 0; i < map->length(); ++i) {
            auto p = map->getValueByIndex(i).as<vo::partners::PartnerSimpleVO>();
            if (p && p->role_partner_id == id) {
                map->removeByIndex(i);
                // Stopping here also matters for the index: after a removal the next row could
                // move to i and be passed over.
                break;
            }
        }
        // The removal changed the held map in place; the setter receives a separate copy. Without
        // a map only the selection is cleared.
        m->partnersHashMap(rt::as<utils::HashMap>(map->clone()));
    }
    m->seletePartner(nullptr);
}

}  // namespace game::commands::partners
