#pragma once
// The sea chart's box of the champion guild: it holds the guild notice board (placed by
// "guild/guildInfo" of the navigation layout) and is shown only while the guild feature is.
// setData keeps the guild (a GuildInfoVO) and hands it to the board.
#include "game/display/GameSprite.h"

namespace game::module::navigate {

class NavigateGuildNoticeBoard;

class NavigateGuildInfo : public display::GameSprite {
    RT_CLASS(NavigateGuildInfo, display::GameSprite)
public:
    NavigateGuildInfo();

    // Shown, and visible exactly while the guild feature is shown.
    void show() override;
    void hide() override;
    void setData(const rt::Value& value);

    rt::Value data = rt::null;
    const rt::Ref<NavigateGuildNoticeBoard>& ngnb() const { return _ngnb; }

private:
    rt::Ref<NavigateGuildNoticeBoard> _ngnb;
};

}  // namespace game::module::navigate
