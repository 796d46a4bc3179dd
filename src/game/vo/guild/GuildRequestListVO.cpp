#include "game/vo/guild/GuildRequestListVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildRequestListVO, "game.vo.guild.GuildRequestListVO") { c.constructible(); }

}  // namespace game::vo::guild
