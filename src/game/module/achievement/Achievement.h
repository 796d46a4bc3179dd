#pragma once
// The achievements window: a tabbed window titled "201300" with the npc of the achievement
// layout, made once on the first instance() and kept for the run; making it installs the
// achievement requests' controller. Its tabs, in order: equipment ("equipAchievementTab", type 0),
// ship ("shipAchievementTab", type 1), other ("otherAchievementTab", type 3), title
// ("titleAchievementTab", type 2) and the miracle catalogue ("findingTab"). Each achievement tab's
// "close" closes the window; the catalogue's does not.
//
//   auto m = Achievement::instance();   // made on first access, kept for the run
#include <cstdint>

#include "game/module/TabWindow.h"
#include "game/module/achievement/IAchievement.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::achievement {
class EquipAchievementTab;
namespace finding {
class FindingTab;
}

class Achievement : public TabWindow, public IAchievement, public rt::Singleton<Achievement> {
    RT_CLASS(Achievement, TabWindow)
public:
    explicit Achievement(Token);
    void onCreated(Token);
    static rt::Ref<Achievement> instance() { return getInstance(); }

    void miracle_id(std::uint32_t value) override;
    std::uint32_t miracle_id() const;
    rt::Ref<rt::Point> getReportBtn() override;

    const rt::Ref<EquipAchievementTab>& itemAchievementTab() const { return _itemAchievementTab; }
    const rt::Ref<EquipAchievementTab>& shipAchievementTab() const { return _shipAchievementTab; }
    const rt::Ref<EquipAchievementTab>& titleAchievementTab() const { return _titleAchievementTab; }
    const rt::Ref<EquipAchievementTab>& otherAchievementTab() const { return _otherAchievementTab; }
    const rt::Ref<finding::FindingTab>& findingTab() const { return _findingTab; }

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<EquipAchievementTab> _itemAchievementTab;
    rt::Ref<finding::FindingTab> _findingTab;
    rt::Ref<EquipAchievementTab> _shipAchievementTab;
    rt::Ref<EquipAchievementTab> _titleAchievementTab;
    rt::Ref<EquipAchievementTab> _otherAchievementTab;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement
