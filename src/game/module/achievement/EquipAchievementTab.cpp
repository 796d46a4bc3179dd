/*
 * Turns one category's achievement list into sorted, paged rows and keeps the rank panel, row tips
 * and title marks in step with them. A list arrives through the model binding, or is read again
 * from the model when a sub-class radio is chosen; both ways go through SortListData, which
 * filters by _selectRadio, keeps the result in _hashData and fills the grid. Page flips cut
 * another slice from that same _hashData. startup and reset are a pair: the first connects the
 * role binding and the list listeners, the second drops them, while the category binding made in
 * the constructor stays.
 */
#include "game/module/achievement/EquipAchievementTab.h"

#include "game/commands/achievement/GetAchievementRankCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/achievement/GetAchievementEvent.h"
#include "game/events/achievement/GetAchievementRankEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/AchievementRadio.h"
#include "game/module/achievement/AchievementRank.h"
#include "game/module/achievement/EquipAchievementItem.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement {

using P = EquipAchievementTab;
RT_DEFINE_CLASS(EquipAchievementTab, "game.module.achievement.EquipAchievementTab") {
    c.var(u"backBtn", &P::backBtn);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using M = vo::achievement::AchievementManageVO;
using vo::achievement::AchievementVO;
using vo::item::ItemRadioSimpleVO;

namespace {

// One tab type: the category sent to the server, the model property whose change is bound, and two
// parallel lists. labels[i] is the text of the radio that selects codes[i], so both must keep the
// same length and order.
struct TypeRow {
    const char16_t* category;
    const char16_t* change;
    std::vector<rt::String> codes;
    std::vector<const char16_t*> labels;
};

// The position of a row is the tab type, so the order has to follow the ACHIEVEMENT_TYPE
// constants. The table is built on the first call and lives on, which keeps the references handed
// out by rowOf and subClasses valid.
const std::vector<TypeRow>& types() {
    static const std::vector<TypeRow> rows = {
        {u"EQUIP", u"achievementList", {M::WEAPON, M::ARMOR, M::HEAD, M::POOP}, {u"710041", u"710038", u"710039", u"710040"}},
        {u"SHIP", u"achievementList_ship", {M::SHIP, M::SHIPMATERIAL}, {u"201321", u"201322"}},
        {u"TITLE", u"achievementList_title", {M::CAMPAIGN, M::ACTIVITY, M::EXPERIENCE, M::CHAMBEROFCOMMERCE},
         {u"201323", u"201324", u"201325", u"201326"}},
        {u"OTHER", u"achievementList_other", {M::BLESS, M::PARTNER}, {u"201327", u"201328"}},
    };
    return rows;
}

const TypeRow& rowOf(std::uint32_t type) { return types()[type < types().size() ? type : 0]; }

const rt::Ref<M>& model() { return model::TaskModelLocator::getInstance()->achievementManageVO; }

// An alpha of 0 gives an empty filter array, which is how a row that is no longer chosen loses its
// glow.
rt::Ref<rt::Array> glow(double alpha) {
    return alpha > 0 ? utils::glow::filters(alpha) : rt::make<rt::Array>();
}

}  // namespace

// A type of 4 or more becomes 0, so the constructor's choices, rowOf and the switches below all
// agree on the equipment tab.
EquipAchievementTab::EquipAchievementTab(std::uint32_t type) : _achievementType(type < 4 ? type : 0) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"equipAchievementTab");
    // Has to run before backBtn is used below, because nothing else here sets that field.
    config.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Button});
    // The 4 by 2 grid holds exactly PAGE_SIZE rows; change the two together.
    _achievementList = config.place(rt::make<List>(4, 2, &EquipAchievementItem::staticClassInfo(), 5, 35), u"equipList",
                                    *this, u"equipList");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    if (_achievementType == ACHIEVEMENT_TYPE_TITLE) {
        // Unbound again at once, so that role changes reach the tab between startup and reset. It
        // comes after the list is placed because roleChanged walks the list's rows.
        _roleBind = _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &P::roleChanged);
        _roleBind->unbind();
    }
    _bindings.setter(model(), rowOf(_achievementType).change, this, &P::setAchievementList);
    auto rank = rt::make<AchievementRank>();
    rank->show();  // a sprite placed unshown would take itself out again
    _achievementRank = config.place(rank, u"achievementRank", *this, u"achievementRank");
    _listeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backHandle);
    // Needs _page in place, since it also sets the page counter.
    initItemRadioList();
}

rt::String EquipAchievementTab::category() const { return rowOf(_achievementType).category; }
const std::vector<rt::String>& EquipAchievementTab::subClasses() const { return rowOf(_achievementType).codes; }

// Collected afresh from the list's children on each call, skipping a child of another class, so
// callers see the rows as they are after the latest setData.
std::vector<rt::Ref<EquipAchievementItem>> EquipAchievementTab::rows() const {
    std::vector<rt::Ref<EquipAchievementItem>> out;
    for (int i = 0; i < _achievementList->numChildren(); ++i)
        if (auto row = rt::as<EquipAchievementItem>(_achievementList->getChildAt(i))) out.push_back(row);
    return out;
}

// Builds one radio per label. Each entry carries its index as text ("0", "1" and so on), which
// radioIndex and setTaskAchieve turn back into a number to find the sub-class code; the shared
// group ties the buttons together.
void EquipAchievementTab::initItemRadioList() {
    _itemRadioList = rt::make<List>(1, 7, &AchievementRadio::staticClassInfo(), 0, 8);  // labels run past a 75-wide cell
    ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"equipAchievementTab")
        .place(_itemRadioList, u"itemRadioList", *this, u"itemRadioList");
    _group = rt::make<components::RadioButtonGroup>();
    auto map = rt::make<utils::HashMap>();
    const auto& labels = rowOf(_achievementType).labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto entry = rt::make<ItemRadioSimpleVO>(common::lang(labels[i]), rt::Value(rt::toString(rt::Value(static_cast<int>(i)))),
                                                 rt::Value(_group));
        // The first entry is the default choice, so radioIndex gives 0 until another radio is
        // chosen.
        if (!_selectRadio) _selectRadio = entry;
        map->add(rt::Value(entry));
    }
    _itemRadioList->setData(map);
    if (auto first = rt::as<AchievementRadio>(_itemRadioList->getChildAt(0)); first && first->radio())
        first->radio()->setSelected(true);
    // Shows page 1 of 1 until a list has been sorted in.
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

void EquipAchievementTab::startup() {
    GameSprite::startup();
    // A rank reply that landed while no tab was shown is not kept over the visit.
    model()->achievementRankDict.clear();
    if (_roleBind) {  // only the title tab follows the role
        _roleBind->bind();
        // Role changes made while the tab was hidden did not reach it, so the present role is read
        // once here.
        initRole();
    }
    // The answer is not handled here: it comes back as a change of the bound model list and enters
    // through setAchievementList.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ACHIEVEMENT,
                                                    rt::make<events::achievement::GetAchievementEvent>(category()));
    _shownListeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &P::itemRadioSelectedHandler);
    _shownListeners.on(*_achievementList, ListEvent::ITEM_SELECTED, this, &P::itemSelectedHandler);
    _shownListeners.on(*_achievementList, ListEvent::ITEM_ROLL_OVER, this, &P::mouseOverHandler);
    _shownListeners.on(*_achievementList, ListEvent::ITEM_ROLL_OUT, this, &P::mouseOutHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
}

void EquipAchievementTab::reset() {
    utils::SystemManager::getInstance()->clearTaskAcheveId();
    model()->achievementRankDict.clear();
    // Must be done here because the roll-out listener is dropped next, and a tip still open would
    // have nothing left to close it.
    hideTips();
    _shownListeners.clear();
    if (_roleBind) _roleBind->unbind();  // only the title tab follows the role
    GameSprite::reset();
}

// A value that is not a HashMap becomes null, and SortListData then takes the list from the model
// instead.
void EquipAchievementTab::setAchievementList(const rt::Value& value) { SortListData(value.as<utils::HashMap>()); }

// Each case has to read the same list that the type's change property in types() announces; a new
// type needs an entry in both.
rt::Ref<utils::HashMap> EquipAchievementTab::modelList() const {
    const auto& m = *model();
    switch (_achievementType) {
        case ACHIEVEMENT_TYPE_SHIP: return m.achievementListShip();
        case ACHIEVEMENT_TYPE_TITLE: return m.achievementListTitle();
        case ACHIEVEMENT_TYPE_OTHER: return m.achievementListOther();
        default: return m.achievementList();
    }
}

// The result is a valid index into subClasses(): no choice, a negative number or one past the end
// all give 0. SortListData relies on this when it indexes the codes unchecked.
std::int32_t EquipAchievementTab::radioIndex() const {
    if (!_selectRadio) return 0;
    const std::int32_t i = rt::toInt32(_selectRadio->data);
    return i >= 0 && i < static_cast<std::int32_t>(subClasses().size()) ? i : 0;
}

// Rebuilds everything shown: sub-class, order, page count, page, chosen row and title marks.
// Without an argument it uses the model's list; with no list there either, it stops after the
// radio choice and leaves _hashData as it was.
void EquipAchievementTab::SortListData(const rt::Ref<utils::HashMap>& value) {
    const auto list = value ? value : modelList();
    // Comes before the filtering, because a pending achievement may switch _selectRadio and with
    // it the sub-class taken below.
    setTaskAchieve();
    if (!list) return;
    _hashData = M::ReturnAchievementSubClass(list, subClasses()[radioIndex()]);
    _page->setCurrentPage(1);
    // Names sort as text regardless of case, rarities as numbers. Radio 1 of the ship tab is the
    // material choice, so that one sorts by name while radio 0 sorts by rarity.
    const bool byName = _achievementType == ACHIEVEMENT_TYPE_TITLE || (_achievementType == ACHIEVEMENT_TYPE_SHIP && radioIndex() == 1);
    _hashData->sortOn(rt::Value(rt::String(byName ? u"name" : u"targetRare")),
                      rt::Value(static_cast<double>(byName ? rt::Array::CASEINSENSITIVE : rt::Array::NUMERIC)));
    if (common::CommonNew::debug())
        for (int i = 0; i < _hashData->length(); ++i)
            if (const auto a = _hashData->getValueByIndex(i).as<AchievementVO>())
                utils::Log::print(this, u"Achievement SortListData", a->require_min_level, a->name, a->targetRare());
    _page->setPageNum(utils::PagesUtil::pageCount(_hashData->length(), PAGE_SIZE));
    // Kept in a local because setSelected zeroes the shared id. The page can be looked up only
    // now, as getIndexById counts positions in the sorted _hashData.
    const std::uint32_t pending = utils::SystemManager::getInstance()->task_achieve_id;
    _page->setCurrentPage(pending != 0 ? getIndexById(pending) : 1);
    _achievementList->setData(utils::PagesUtil::getCurrentPageData(_hashData, PAGE_SIZE, _page->currentPage()));
    if (!rows().empty()) {
        if (pending != 0) setSelected();
        else _achievementList->setSelectedIndex(0);
    }
    // The rows now hold other achievements, so the title mark is worked out again.
    markTitle();
}

// Moves the radio choice to the sub-class of the pending achievement. On the ship tab a
// target_type of "QA_SM" gives index 1, and the radio whose data reads "1" becomes _selectRadio. A
// code this tab does not list leaves index 0, the first radio.
void EquipAchievementTab::setTaskAchieve() {
    const std::uint32_t pending = utils::SystemManager::getInstance()->task_achieve_id;
    // With nothing pending the player's own choice stands.
    if (pending == 0) return;
    const auto table = AchievementVO::staticRow(u"achievementStaticData", pending).as<AchievementVO>();
    if (!table) return;
    // QA_X has no choice of its own: its achievements are listed under QA_SM.
    const rt::String code = table->target_type == M::SHIPMATERIAL_X ? rt::String(M::SHIPMATERIAL) : table->target_type;
    std::int32_t index = 0;
    const auto& codes = subClasses();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) index = static_cast<std::int32_t>(i);
    for (int i = 0; i < _itemRadioList->numChildren(); ++i) {
        const auto radio = rt::as<AchievementRadio>(_itemRadioList->getChildAt(i));
        const auto entry = radio ? radio->data().as<ItemRadioSimpleVO>() : nullptr;
        if (entry && rt::toInt32(entry->data) == index) {
            _selectRadio = entry;
            if (radio->radio()) radio->radio()->setSelected(true);
        }
    }
}

// Despite its name this returns a page number counted from 1: position 7 gives (7 + 8) / 8 = 1 and
// position 8 gives 16 / 8 = 2. An id that is not in the list gives page 1.
std::int32_t EquipAchievementTab::getIndexById(std::uint32_t id) const {
    if (!_hashData) return 1;
    for (int i = 0; i < _hashData->length(); ++i)
        if (const auto a = _hashData->getValueByIndex(i).as<AchievementVO>(); a && a->task_id == id)
            return (i + PAGE_SIZE) / PAGE_SIZE;
    return 1;
}

// Finds the pending achievement among the rows of the current page, so the right page must already
// be filled in.
void EquipAchievementTab::setSelected() {
    auto& system = *utils::SystemManager::getInstance();
    for (const auto& row : rows()) {
        const auto a = row->achievement();
        if (!a || a->task_id != system.task_achieve_id) continue;
        row->achievementItem->setFilters(glow(1));
        // Cleared once the row is found, so the next rebuild chooses the first row in the usual
        // way.
        system.task_achieve_id = 0;
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ACHIEVEMENT,
                                                        rt::make<events::achievement::GetAchievementRankEvent>(a->task_id));
        return;
    }
}

// The cache is emptied by startup and reset, so a kept reply serves repeated choices within one
// visit and a new visit asks again.
void EquipAchievementTab::showRanks(std::uint32_t taskId) {
    auto& cache = model()->achievementRankDict;
    if (const auto kept = cache.find(taskId); kept != cache.end())
        commands::achievement::GetAchievementRankCommand::setAchievementRankData(kept->second);
    else
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ACHIEVEMENT,
                                                        rt::make<events::achievement::GetAchievementRankEvent>(taskId));
}

void EquipAchievementTab::itemSelectedHandler(ListEvent& e) {
    const auto chosen = e.data.as<EquipAchievementItem>();
    const auto picked = chosen ? chosen->achievement() : nullptr;
    if (!picked) return;
    // All rows are visited, not just the chosen one, to take the glow off the row chosen before.
    // The comparison with chosen keeps the ranks to one request even if two rows share a task_id.
    for (const auto& row : rows()) {
        const auto a = row->achievement();
        const bool on = a && a->task_id == picked->task_id;
        if (on && row == chosen) showRanks(a->task_id);
        row->achievementItem->setFilters(glow(on ? 1 : 0));
    }
}

void EquipAchievementTab::itemRadioSelectedHandler(ListEvent& e) {
    const auto radio = e.data.as<AchievementRadio>();
    if (const auto entry = radio ? radio->data().as<ItemRadioSimpleVO>() : nullptr) _selectRadio = entry;
    // Called after _selectRadio is set, since the filter reads it; the missing argument makes it
    // take the list from the model.
    SortListData();
}

// Cuts a new slice from the already filtered and sorted _hashData, so nothing is sorted again.
// Before the first list there is nothing to slice and the flip is ignored.
void EquipAchievementTab::pageChange(events::core::PageEvent& e) {
    if (!_hashData) return;
    _page->setCurrentPage(e.currentPage);
    _achievementList->setData(utils::PagesUtil::getCurrentPageData(_hashData, PAGE_SIZE, _page->currentPage()));
    if (!rows().empty()) _achievementList->setSelectedIndex(0);
    markTitle();
}

void EquipAchievementTab::initRole() { roleChanged(rt::Value(model::MainModelLocator::getInstance()->main->role())); }

// A null role keeps the last known title id; the rows are marked again either way.
void EquipAchievementTab::roleChanged(const rt::Value& value) {
    if (const auto role = value.as<vo::main::RoleVO>()) _titleId = role->tag_id;
    markTitle();
}

void EquipAchievementTab::markTitle() {
    if (_achievementType != ACHIEVEMENT_TYPE_TITLE) return;
    // Read again here because list rebuilds and page flips call this without a role change before
    // them.
    if (const auto& role = model::MainModelLocator::getInstance()->main->role()) _titleId = role->tag_id;
    for (const auto& row : rows()) {
        const auto a = row->achievement();
        // A title id of 0 counts as no title, so it cannot match a row whose task_id is 0. Rows
        // that do not match are unmarked, which clears the former title.
        row->setSelectTitleRadio(a && _titleId != 0 && a->task_id == _titleId);
    }
}

// Looks the target up in the static table that fits the tab type and radio, and opens the matching
// tip panel. A target_id of 0, or a target missing from its table, opens no tip, and the title tab
// falls through to default.
void EquipAchievementTab::mouseOverHandler(ListEvent& e) {
    const auto row = e.data.as<EquipAchievementItem>();
    const auto a = row ? row->achievement() : nullptr;
    if (!a || a->target_id == 0) return;
    const std::int32_t radio = radioIndex();
    using gameUI::ItemTipPanel;
    switch (_achievementType) {
        case ACHIEVEMENT_TYPE_EQUIP:
            if (auto v = AchievementVO::staticRow(u"equipmentsStaticData", a->target_id).as<vo::fleet::EquipmentRoleSimpleVO>())
                ItemTipPanel::getInstance()->setEquipmentDataForRewards(v);
            break;
        case ACHIEVEMENT_TYPE_SHIP:
            if (radio == 1) {
                if (auto v = AchievementVO::staticRow(u"stuffsStaticData", a->target_id).as<vo::item::ItemBasicVO>())
                    ItemTipPanel::getInstance()->setItemData(v, u"", false);
            } else if (auto v = AchievementVO::staticRow(u"shipsStaticData", a->target_id).as<vo::shipyard::ShipSimpleVO>()) {
                gameUI::ShipInfoToolTip::getInstance()->setData(v);
            }
            break;
        case ACHIEVEMENT_TYPE_OTHER:
            // Radio 0 is the blessing choice and radio 1 the partner choice, in the order of the
            // codes in types().
            if (radio == 0) {
                if (auto v = AchievementVO::staticRow(u"blessStaticData", a->target_id).as<vo::item::ItemBasicVO>())
                    ItemTipPanel::getInstance()->setItemData(v, u"", false);
            } else if (auto v = AchievementVO::staticRow(u"partnersStaticData", a->target_id).as<vo::inn::RecruitPartnerSimpleVO>()) {
                partners::PatnerTipPanel::getInstance()->setBaseData(v);
            }
            break;
        default: break;
    }
}

// Closes all three panels, as the tab does not remember which one it opened. The exists() checks
// keep it from asking for a panel that has not been made.
void EquipAchievementTab::hideTips() {
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent();
    if (gameUI::ShipInfoToolTip::exists()) gameUI::ShipInfoToolTip::getInstance()->removeEvent();
    if (partners::PatnerTipPanel::exists()) partners::PatnerTipPanel::getInstance()->removeEvent();
}

void EquipAchievementTab::mouseOutHandler(ListEvent&) { hideTips(); }

// The tab does not take itself down; that is left to whoever listens for this event.
void EquipAchievementTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

}  // namespace game::module::achievement
