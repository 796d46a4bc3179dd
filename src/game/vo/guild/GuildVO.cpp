#include "game/vo/guild/GuildVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildVO, "game.vo.guild.GuildVO") { c.constructible(); }

}  // namespace game::vo::guild
