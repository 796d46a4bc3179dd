#pragma once
// A row of the rank view (one AchievementRankVO): "No.<place>:", the player's nickname as a link
// (escaped) that opens the player's profile, and the time: a value of 500000000 or more is a
// moment written as the local date and time ("1985/11/05 00:53:20"), a smaller one a duration.
// Without an entry all three texts are empty.
//
// Layout: Achievement.xml "achievementRankItem" (rankText, datetimeText; nameText: the link's place).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement {

class AchievementRankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AchievementRankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    AchievementRankItem();

    // The time text of a value (see the class comment).
    static rt::String timeText(std::uint32_t value);

    rt::Ref<display::GameTextField> rankText, datetimeText;
    rt::Ref<components::TextLink> nameText;

protected:
    void dataChanged() override;

private:
    void NameTextClickHandle(rt::MouseEvent& e);

    rt::Ref<vo::achievement::AchievementRankVO> _achievement;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement
