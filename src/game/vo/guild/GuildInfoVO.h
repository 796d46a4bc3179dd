#pragma once
// One guild's public record: a row of the guild list, the guild shown in the information tab,
// the guild of a harbour. Keyed by guild_id. is_require_join is the client's own mark of a guild
// the player has applied to (never read from a reply).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Array.h"

namespace game::vo::guild {

class GuildInfoVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildInfoVO, rt::Object)
public:
    rt::String guild_id = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t level = 0;
    rt::String owner_id = rt::String::empty();
    rt::String owner_nickname = rt::String::empty();
    rt::String creator_id = rt::String::empty();
    rt::String creator_nickname = rt::String::empty();
    std::uint32_t members = 0;
    std::uint32_t members_limit = 0;
    rt::String declaration = rt::String::empty();
    rt::String notice = rt::String::empty();
    // SecretariesSimpleVO entries in reply order; null when the record named none.
    rt::Ref<rt::Array> secretaries;
    std::uint32_t coins = 0;
    std::uint32_t title_golds = 0;
    std::uint32_t score = 0;
    bool is_require_join = false;

    rt::Value hashMapKey() const override;
    // One event link per secretary (the nickname keyed by the secretary's id), joined by " | ";
    // "" without secretaries. Both the nickname and the id are escaped, so a crafted name adds
    // no markup and no link of its own.
    rt::String secretaries_nickname() const;

    // A new GuildInfoVO from one source row (members copied by name, the secretaries made
    // records).
    static rt::Ref<GuildInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
