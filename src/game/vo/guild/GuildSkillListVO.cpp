#include "game/vo/guild/GuildSkillListVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildSkillListVO, "game.vo.guild.GuildSkillListVO") { c.constructible(); }

}  // namespace game::vo::guild
