#pragma once
// The tip of a guild-battle fort: its name, its boss's title, level, rank and life with the share
// left, and the fort's state (open, held, fallen, or no battle running), always 210 x 115. A fort
// without a boss shows its name only and no tip. Built from "guildFortToolTip" of the game
// layout; one tip for the run, on the view-3 layer; removeEvent hides it.
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::display {
class GameTextField;
}
namespace game::module {
class TipBg;
}
namespace game::vo::corps {
class CorpsFortVO;
}

namespace game::module::navigate {

class GuildFortToolTip : public gameUI::ToolTipInfo, public rt::Singleton<GuildFortToolTip> {
    RT_CLASS(GuildFortToolTip, gameUI::ToolTipInfo)
public:
    explicit GuildFortToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::corps::CorpsFortVO>& value);

    rt::Ref<display::GameTextField> nameText, titleText, levelText, rankText, lifeText, statusText;
    const rt::Ref<TipBg>& bg() const { return _bg; }
    double bgWidth() const { return _bgWidth; }
    double bgHeight() const { return _bgHeight; }

private:
    rt::Ref<TipBg> _bg;
    double _bgWidth = 0, _bgHeight = 0;
};

}  // namespace game::module::navigate
