#pragma once
// The tip of a guild-battle fort: its name, its boss's title, level, rank and life with the share
// left, and the fort's state (open, held, fallen, or no battle running), always 210 x 115. A fort
// without a boss shows its name only and no tip. Built from "guildFortToolTip" of the game
// layout; one tip for the run, on the view-3 layer; removeEvent hides it.
#include "game/Forward.h"
#include "game/module/navigate/NavigateTip.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class GuildFortToolTip : public NavigateTip, public rt::Singleton<GuildFortToolTip> {
    RT_CLASS(GuildFortToolTip, NavigateTip)
public:
    explicit GuildFortToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::corps::CorpsFortVO>& value);

    rt::Ref<display::GameTextField> nameText, titleText, levelText, rankText, lifeText, statusText;
};

}  // namespace game::module::navigate
