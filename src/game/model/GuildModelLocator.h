#pragma once
// The guild model.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class GuildModelLocator : public rt::Object, public rt::Singleton<GuildModelLocator> {
    RT_CLASS(GuildModelLocator, rt::Object)
public:
    explicit GuildModelLocator(Token);

    rt::Ref<vo::guild::GuildRequestListVO> guildRequestListVO;
    rt::Ref<vo::guild::GuildInfoListVO> guildInfoListVO;
    rt::Ref<vo::guild::GuildMumberListVO> guildMumberListVO;
    rt::Ref<vo::guild::GuildVO> guildVO;
    rt::Ref<vo::guild::GuildSkillListVO> guildSkillListVO;

    // The award and worship logs; an empty map for a missing or empty list.
    rt::Ref<utils::HashMap> getGuildAwardHashMap(const rt::Value& value) const;
    rt::Ref<utils::HashMap> getWorShipHashMap(const rt::Value& value) const;
};

}  // namespace game::model
