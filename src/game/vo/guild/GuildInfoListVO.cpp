#include "game/vo/guild/GuildInfoListVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildInfoListVO, "game.vo.guild.GuildInfoListVO") { c.constructible(); }

}  // namespace game::vo::guild
