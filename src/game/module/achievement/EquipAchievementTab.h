#pragma once
// The panel behind each achievement tab; its type picks the category it asks for when shown
// ("EQUIP", "SHIP", "TITLE", "OTHER"), the sub-classes of its radio row, the sort and the row tips:
//
//   type 0 equipment: "QA_WC", "QA_WA", "QA_WH", "QA_WP"; by targetRare; the equipment tip
//   type 1 ship: "QA_S", "QA_SM" (with "QA_X"); "QA_SM" by name, "QA_S" by targetRare; ship or material tip
//   type 2 title: "QA_T1" … "QA_T4"; by name; no tip; the row of the role's title (tag_id) marked
//   type 3 other: "QA_ZF", "QA_P"; by targetRare; blessing or partner tip
//
// The chosen sub-class's achievements show sorted, 8 a page (4 x 2 EquipAchievementItem rows),
// the first row (or the row of a pending completion notice, SystemManager::task_achieve_id, with
// its sub-class and page) chosen; choosing a row shows its ranks (the kept reply of its task_id,
// else GetAchievementRankEvent). Before the category's first reply a sub-class choice changes
// only the choice. The back button dispatches "close". The category binding stays for the run
// (a reply redraws a hidden tab); the role binding, the rank cache and the listeners go in reset
// (the cache is emptied when a tab is shown too: a rank reply landing while hidden is not used).
// The title marks are renewed after a page flip too.
//
// Layout: Achievement.xml "equipAchievementTab" (backBtn; equipList, page, itemRadioList and
// achievementRank: the places).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement {

class AchievementRank;
class EquipAchievementItem;

class EquipAchievementTab : public display::GameSprite {
    RT_CLASS(EquipAchievementTab, display::GameSprite)
public:
    static constexpr std::uint32_t ACHIEVEMENT_TYPE_EQUIP = 0;
    static constexpr std::uint32_t ACHIEVEMENT_TYPE_SHIP = 1;
    static constexpr std::uint32_t ACHIEVEMENT_TYPE_TITLE = 2;
    static constexpr std::uint32_t ACHIEVEMENT_TYPE_OTHER = 3;
    static constexpr std::int32_t PAGE_SIZE = 8;

    explicit EquipAchievementTab(std::uint32_t type = ACHIEVEMENT_TYPE_EQUIP);

    // The bound setter of the tab's category list: sorts and shows it.
    void setAchievementList(const rt::Value& value);

    std::uint32_t type() const { return _achievementType; }
    rt::String category() const;
    const std::vector<rt::String>& subClasses() const;
    rt::Ref<components::Button> backBtn;
    const rt::Ref<components::velmarComponents::List>& list() const { return _achievementList; }
    const rt::Ref<components::velmarComponents::List>& radioList() const { return _itemRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<AchievementRank>& rank() const { return _achievementRank; }
    const rt::Ref<utils::HashMap>& shown() const { return _hashData; }
    const rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio() const { return _selectRadio; }
    std::uint32_t titleId() const { return _titleId; }
    // The rows of the page shown, in order.
    std::vector<rt::Ref<EquipAchievementItem>> rows() const;

protected:
    void startup() override;
    void reset() override;

private:
    void initRole();
    void roleChanged(const rt::Value& value);
    void initItemRadioList();
    void SortListData(const rt::Ref<utils::HashMap>& value = nullptr);
    void setSelected();
    std::int32_t getIndexById(std::uint32_t id) const;
    void setTaskAchieve();
    void markTitle();
    void showRanks(std::uint32_t taskId);
    void hideTips();
    void mouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void mouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void backHandle(rt::MouseEvent& e);
    void pageChange(events::core::PageEvent& e);
    std::int32_t radioIndex() const;
    rt::Ref<utils::HashMap> modelList() const;

    std::uint32_t _achievementType = 0;
    rt::Ref<utils::HashMap> _hashData;
    rt::Ref<components::velmarComponents::List> _achievementList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<components::velmarComponents::List> _itemRadioList;
    rt::Ref<components::RadioButtonGroup> _group;
    rt::Ref<vo::item::ItemRadioSimpleVO> _selectRadio;
    rt::Ref<AchievementRank> _achievementRank;
    std::uint32_t _titleId = 0;
    rt::Ref<utils::bind::BindUtils> _roleBind;  // the title tab's, bound while shown
    rt::Connections _shownListeners;            // those of a shown tab
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::achievement
