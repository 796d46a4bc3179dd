#pragma once
// The sea chart's notice board of the champion guild: the guild's title as a link into its page
// of the guild window ("guildListTab" and its id), the board itself opening the guild battle's
// schedule (both only while the guild feature shows), and the guild's tip (its title, its leader
// and the champion line) through the one-line tip panel: on hover with a glow on the board, or in
// the application build through a "+" button. Before any guild the line reads "3000062".
// Layout: "guild/guildInfo" of the navigation layout (bgimg, guildUserText). Its listeners go
// with the board.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::navigate {

class NavigateGuildNoticeBoard : public rt::Sprite {
    RT_CLASS(NavigateGuildNoticeBoard, rt::Sprite)
public:
    NavigateGuildNoticeBoard();

    void data(const rt::Ref<vo::guild::GuildInfoVO>& value);
    const rt::Ref<vo::guild::GuildInfoVO>& data() const { return guildInfoVO; }

    rt::Ref<display::GameTextField> guildUserText;
    rt::Ref<rt::DisplayObject> bgimg;
    rt::Ref<rt::DisplayObject> increaseBtn;
    rt::String tipString;
    rt::Ref<vo::guild::GuildInfoVO> guildInfoVO;
    // The tip's second part: "3000070", a line break and "201407" in red.
    static rt::String tipInfo();

private:
    void initChampion();
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onBoardClick(rt::MouseEvent& e);
    void onGuildClick(rt::MouseEvent& e);
    void glow(double alpha);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::navigate
