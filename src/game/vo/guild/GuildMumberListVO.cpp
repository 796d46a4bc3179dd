#include "game/vo/guild/GuildMumberListVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildMumberListVO, "game.vo.guild.GuildMumberListVO") { c.constructible(); }

}  // namespace game::vo::guild
