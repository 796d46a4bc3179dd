#pragma once
// The rank view of an achievement tab: two link headings switch between the first completions
// ("201305") and the fastest ones ("201306"), the shown one in 0xFBB26F, the other in 0x7D725D,
// over a list of three AchievementRankItem rows; processText shows the model's completion text.
// Every new fastest list shows the fastest list; the first list shows only after a click on its
// heading. The two bindings live as long as the view.
//
// Layout: Achievement.xml "equipAchievementTab/achievementRank" (frontText, fastText,
// achievementRankItemList; the skins and texts, processText among them).
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement {

class AchievementRank : public display::GameSprite {
    RT_CLASS(AchievementRank, display::GameSprite)
public:
    AchievementRank();

    static constexpr std::uint32_t SHOWN = 0xFBB26F;
    static constexpr std::uint32_t OTHER = 0x7D725D;

    rt::Ref<rt::DisplayObject> achievementRankFlag;
    rt::Ref<display::GameTextField> processText;
    const rt::Ref<display::GameTextField>& frontText() const { return _frontText; }
    const rt::Ref<display::GameTextField>& fastText() const { return _fastText; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _achievementRankList; }

    void RankFrontHandle(rt::MouseEvent* event = nullptr);
    void RankFastHandle(rt::MouseEvent* event = nullptr);

private:
    void frontClick(rt::MouseEvent& e);
    void fastClick(rt::MouseEvent& e);
    void FastRankListChange(const rt::Value& value);
    void EquipComplateChange(const rt::Value& value);

    rt::Ref<display::GameTextField> _frontText, _fastText;
    rt::Ref<components::velmarComponents::List> _achievementRankList;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::achievement
