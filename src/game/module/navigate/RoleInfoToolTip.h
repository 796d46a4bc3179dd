#pragma once
// The tip of a player's ship in the guild battle: name, peerage and level, guild, force, the
// displayed achievement tag and the share of sailors left (empty without a crew size), always
// 150 x 140. Built from "roleInfoToolTip" of the game layout; one tip for the run, on the view-3
// layer. setData fills it and shows it after the hover delay; the owner hides it with removeEvent.
#include "game/Forward.h"
#include "game/module/navigate/NavigateTip.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class RoleInfoToolTip : public NavigateTip, public rt::Singleton<RoleInfoToolTip> {
    RT_CLASS(RoleInfoToolTip, NavigateTip)
public:
    explicit RoleInfoToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::main::RoleVO>& value);

    rt::Ref<display::GameTextField> nickNameText, levelText, guildtitleText, forceText, tagText, sailorText;
};

}  // namespace game::module::navigate
