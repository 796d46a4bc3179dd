/*
 * Registers the guild model's five records for reflection, creates them with the model and
 * converts the two kinds of log list into maps. The records are shared state; the maps are built
 * for each call and not kept here.
 */
#include "game/model/GuildModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"

namespace game::model {

RT_DEFINE_CLASS(GuildModelLocator, "game.model.GuildModelLocator") {
    c.var(u"guildRequestListVO", &GuildModelLocator::guildRequestListVO)
        .var(u"guildInfoListVO", &GuildModelLocator::guildInfoListVO)
        .var(u"guildMumberListVO", &GuildModelLocator::guildMumberListVO)
        .var(u"guildVO", &GuildModelLocator::guildVO)
        .var(u"guildSkillListVO", &GuildModelLocator::guildSkillListVO);
}

// All five references are set here, so none is null once the model exists, even before any guild
// data has arrived.
GuildModelLocator::GuildModelLocator(Token)
    : guildRequestListVO(rt::make<vo::guild::GuildRequestListVO>()),
      guildInfoListVO(rt::make<vo::guild::GuildInfoListVO>()),
      guildMumberListVO(rt::make<vo::guild::GuildMumberListVO>()),
      guildVO(rt::make<vo::guild::GuildVO>()),
      guildSkillListVO(rt::make<vo::guild::GuildSkillListVO>()) {}

// The template argument decides the row class; the worship log below takes the same path with its
// own class.
rt::Ref<utils::HashMap> GuildModelLocator::getGuildAwardHashMap(const rt::Value& value) const {
    return ModelLists::build<vo::guild::GuildAwardLogSimpleVO>(value);
}
rt::Ref<utils::HashMap> GuildModelLocator::getWorShipHashMap(const rt::Value& value) const {
    return ModelLists::build<vo::guild::GuildWorShipLogSimpleVO>(value);
}

}  // namespace game::model
