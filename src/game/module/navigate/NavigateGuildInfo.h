#pragma once
// The sea chart's panel of the champion guild: its data (a GuildInfoVO), shown and hidden with
// the chart. So far the panel keeps the guild and its visibility; its drawing comes with the sea
// chart's records and buildings.
#include "game/display/GameSprite.h"

namespace game::module::navigate {

class NavigateGuildInfo : public display::GameSprite {
    RT_CLASS(NavigateGuildInfo, display::GameSprite)
public:
    NavigateGuildInfo();

    rt::Value data = rt::null;
};

}  // namespace game::module::navigate
