/*
 * Runs the panel of one skill category: its skill list, the chosen skill's cost and state, the
 * study requests and the study queues. startup binds the model and requests the list, whose
 * arrival rebuilds the items and picks a skill for setSelectSkills to paint. A study runs from
 * upgradeHandle through the cool-down check to requestFun, whose event reports back to doUpdateMc.
 * That method arms a timer leading back to upgradeHandle, and onSelectSkills cancels it unless the
 * selected skill is the one marked for repeating. reset stops the timers and drops the bindings
 * that startup made, so the two belong in pairs.
 */
#include "game/module/skills/SkillsTab.h"

#include "game/common/AppConfig.h"
#include "game/common/CDRequestManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/role/PurchaseCDQueueEvent.h"
#include "game/events/skills/GetSkillsDataEvent.h"
#include "game/events/skills/SkillsUpgradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/feature/FeatureViewManager.h"
#include "game/module/gameUI/SkillToolTip.h"
#include "game/module/gameUI/cdList/CdlistItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideSkillManager.h"
#include "game/module/skills/SkillsItem.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillCondition.h"
#include "game/vo/skills/SkillVO.h"
#include "com/norrik/utils/MyDisplayObject.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::skills {

// The constructor assigns none of these fields itself, yet uses coinsIcon and cancleAutoBtn right
// after config.build. They are registered by name for that step, so a name changed here has to
// change in the layout too.
RT_DEFINE_CLASS(SkillsTab, "game.module.skills.SkillsTab") {
    c.var(u"upgradeBtn", &SkillsTab::upgradeBtn)
        .var(u"backUpBtn", &SkillsTab::backUpBtn)
        .var(u"cancleAutoBtn", &SkillsTab::cancleAutoBtn)
        .var(u"nameText", &SkillsTab::nameText)
        .var(u"lvText", &SkillsTab::lvText)
        .var(u"explainText", &SkillsTab::explainText)
        .var(u"demandTitleText", &SkillsTab::demandTitleText)
        .var(u"demandCoinsText", &SkillsTab::demandCoinsText)
        .var(u"demandMilitaryText", &SkillsTab::demandMilitaryText)
        .var(u"demandCdText", &SkillsTab::demandCdText)
        .var(u"woringText", &SkillsTab::woringText)
        .var(u"taskSkillInfo", &SkillsTab::taskSkillInfo)
        .var(u"coinsIcon", &SkillsTab::coinsIcon)
        .var(u"militaryIcon", &SkillsTab::militaryIcon);
}

using common::lang;
using common::WindowName;
using utils::StringUtil;
using vo::main::CoolDownSimpleVO;
using vo::skills::SkillVO;

namespace {

// Ties a tab's name to the category it requests and to the skill picked when no earlier choice is
// found in the list.
struct TabRow {
    const char16_t* tab;
    const char16_t* category;
    std::uint32_t defaultSkill;
};
// The tabs, their categories and their default skills.
constexpr TabRow kTabs[] = {
    {WindowName::SKILLS_NAVIGATION_TAB, SkillVO::SN, 26}, {WindowName::SKILLS_COMMANDER_TAB, SkillVO::SM, 65},
    {WindowName::SKILLS_TRADE_TAB, SkillVO::ST, 44},      {WindowName::SKILLS_BATTLE_TAB, SkillVO::SB, 47},
    {WindowName::SKILLS_FORMATION_TAB, SkillVO::SF, 55},
};

// Null for a name outside the table; startup then requests no list, and the list handler has no
// default skill to fall back on.
const TabRow* rowOf(const rt::String& tab) {
    for (const auto& r : kTabs)
        if (tab == r.tab) return &r;
    return nullptr;
}

const rt::Ref<vo::main::CoolDownVO>& coolDownVO() { return model::MainModelLocator::getInstance()->coolDown; }

// When off, the result is an empty list, which takes away a grey filter set earlier.
rt::Ref<rt::Array> grey(bool on) {
    auto filters = rt::make<rt::Array>();
    if (on) filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    return filters;
}
// A number as the player reads it in markup (myriads from 100000 up).
rt::String myriad(std::uint32_t n) { return utils::GameFormat::getMyriadNumber2(static_cast<double>(n)); }

}  // namespace

SkillsTab::SkillsTab() {
    using Kind = ui::Layout::Kind;
    _skillsConfig = ui::Layout(common::Constants::UIC_SKILLS());
    config = _skillsConfig.entry(u"maniUI");
    config.build(*this, *this, {Kind::StaticText, Kind::Text, Kind::DisplayObject, Kind::Button});
    skilSelect = config.place(rt::make<rt::Sprite>(), u"skilSelect", *this);
    study1 = config.place(rt::make<rt::Sprite>(), u"study1", *this);
    study2 = config.place(rt::make<rt::Sprite>(), u"study2", *this);
    _checkBox = config.place(rt::make<components::CheckBox>(common::CommonNew::config()
                                                                 ? common::CommonNew::config()->getStyle(u"checkBox1")
                                                                 : rt::null),
                             u"checkBox1", *this);
    _checkBox->setLabel(lang(u"710135"));
    _skillLayer = rt::make<rt::Sprite>();
    _skillLayer->setName(u"skillLayer");
    addChild(_skillLayer);
    utils::ToolTipUtil::getInstance(coinsIcon)->setToolTip(lang(u"810406"));
    utils::ToolTipUtil::getInstance(militaryIcon)->setToolTip(lang(u"201212"));
    cancleAutoBtn->setVisible(false);

    const auto& main = mainVO();
    _bindings.setter(main, u"selectedSkill", this, &SkillsTab::onSelectSkills);
    _bindSelectList = _bindings.setter(main, u"selectSkillsList", this, &SkillsTab::onSelectSkillsList);
    // The list binding starts out unbound, and startup and reset switch it on and off with the
    // tab. The selectedSkill binding above stays bound, so a hidden tab still hears of selections.
    _bindSelectList->unbind();
    // The cool-down record is the model's; a model without one has no queues to follow.
    if (const auto& cd = coolDownVO()) {
        study1BindUtils = _bindings.setter(cd, u"study", this, &SkillsTab::study1CDChange);
        study2BindUtils = _bindings.setter(cd, u"study2", this, &SkillsTab::study2CDChange);
        study1BindUtils->unbind();
        study2BindUtils->unbind();
    }
}

// ---- showing and hiding ----------------------------------------------------------------

void SkillsTab::startup() {
    GameSprite::startup();
    // Set before the list binding is switched on, because onSelectSkillsList drops a list that
    // comes while this is false.
    _shown = true;
    currentName = name();
    _bindSelectList->bind();
    if (const TabRow* row = rowOf(currentName))
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SKILLS,
                                                        rt::make<events::skills::GetSkillsDataEvent>(row->category));
    _listeners.on(*upgradeBtn, rt::MouseEvent::CLICK, this, &SkillsTab::clickUpgrade);
    _listeners.on(*backUpBtn, rt::MouseEvent::CLICK, this, &SkillsTab::backHandle);
    _listeners.on(*cancleAutoBtn, rt::MouseEvent::CLICK, this, &SkillsTab::cancleAutoHandle);
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN),
                  common::CDRequestManager::CD_ERROR, this, &SkillsTab::onSkillUpdateError);
    // One queue is followed at a time: study2 for the battle and formation tabs, study for the
    // others. The handler is also called by hand with the current record, so the rows need not
    // wait for the next change.
    if (study1BindUtils && study2BindUtils) {
        if (isBattleQueue()) {
            study2BindUtils->bind();
            study1BindUtils->unbind();
            study2CDChange(rt::Value(coolDownVO()->study2()));
        } else {
            study1BindUtils->bind();
            study2BindUtils->unbind();
            study1CDChange(rt::Value(coolDownVO()->study()));
        }
    }
    // reset took the mark off the items, which outlive hiding, so the last clicked one is marked
    // again.
    setSelectBtn();
    eachRow(&gameUI::cdList::CdlistItem::startupMytimer);
}

// Stops the tab's activity while it is hidden. Cancelling both timers matters most here, since a
// pending one would send another study or go on counting levels out of sight. The skill items and
// queue rows stay, and the rows' own timers are just halted until startup resumes them.
void SkillsTab::reset() {
    clearSkillInfo();
    _shown = false;
    _bindSelectList->unbind();
    if (study1BindUtils) {  // both or neither (a model without a cool-down record)
        study1BindUtils->unbind();
        study2BindUtils->unbind();
    }
    _listeners.clear();
    eachRow(&gameUI::cdList::CdlistItem::resetMytimer);
    _timers.cancel(_autoUpTimer);
    _timers.cancel(_countUpTimer);
    _autoUpTimer = _countUpTimer = 0;
    upgradeBtn->setVisible(true);
    cancleAutoBtn->setVisible(false);
    _checkBox->setSelected(false);
    _isAuto = false;
    upSkillLevel = 0;
    GameSprite::reset();
}

// The cast skips children of other types, such as the buy-queue link that shares study1 with the
// rows.
void SkillsTab::eachRow(void (gameUI::cdList::CdlistItem::*fn)()) {
    for (const auto& box : {study1, study2})
        for (std::int32_t i = 0; i < box->numChildren(); ++i)
            if (auto row = rt::as<gameUI::cdList::CdlistItem>(box->getChildAt(i))) ((*row).*fn)();
}

bool SkillsTab::isBattleQueue() const {
    return currentName == WindowName::SKILLS_BATTLE_TAB || currentName == WindowName::SKILLS_FORMATION_TAB;
}

// ---- the list and the selection --------------------------------------------------------

void SkillsTab::selectSkill(const rt::Ref<SkillVO>& skill) {
    // Stores the choice without painting it; onSelectSkillsList looks for its id when a list
    // arrives. Null leaves the earlier choice in place.
    if (skill) _skillVo = skill;
}

// Rebuilds the items from scratch, so their listeners and the references in _itemArr go together
// with the old children. A null list leaves the layer empty, and entries that are not skills are
// skipped.
void SkillsTab::onSelectSkillsList(const rt::Value& value) {
    if (!_shown) return;
    com::norrik::utils::MyDisplayObject::removeAllChildren(_skillLayer);
    _itemListeners.clear();
    _itemArr.clear();
    const auto list = value.as<rt::Array>();
    rt::Ref<SkillVO> previous, fallback;
    const TabRow* row = rowOf(name());
    const auto document = _skillsConfig.xml();
    for (std::size_t i = 0; list && i < list->length(); ++i) {
        auto skill = list->get(i).as<SkillVO>();
        if (!skill) continue;
        ui::Layout layout;
        // The item's place is looked up first by category and then by skill name. If there is no
        // such element, the default-made layout is used.
        if (document)
            if (auto found = document->descendants(skill->category)->descendants(skill->name); found && !found->empty())
                layout = ui::Layout(found->at(0));
        auto item = rt::make<SkillsItem>(skill->name, skill);
        layout.dress(*item);
        _skillLayer->addChild(item);
        _itemListeners.on(*item, rt::MouseEvent::CLICK, this, &SkillsTab::itemClick);
        _itemListeners.on(*item, rt::MouseEvent::MOUSE_OVER, this, &SkillsTab::itemOver);
        _itemListeners.on(*item, rt::MouseEvent::MOUSE_OUT, this, &SkillsTab::itemOut);
        _itemArr.push_back(item);
        // Compared by id and not by object, so that the details are painted from the skill object
        // in the new list, with its current level and cost.
        if (_skillVo && _skillVo->skill_id == skill->skill_id) previous = skill;
        if (row && row->defaultSkill == skill->skill_id) fallback = skill;
    }
    setSelectBtn();
    // The earlier choice wins over the tab's default. On the trade tab, with default 44, a stored
    // skill 45 is picked again if the list holds it; a stored skill 26 from another category is
    // not found, so 44 is picked. If neither is in the list, no selection is made here.
    if (previous) {
        mainVO()->selectedSkill(previous);
        onSelectSkills(rt::Value(previous));
    } else if (fallback) {
        onSelectSkills(rt::Value(fallback));
        mainVO()->selectedSkill(fallback);
    }
    // Comes after the items exist, since the points handed to the guide are worked out from
    // _itemArr.
    guide::GuideManager::getInstance()->checkData();
}

void SkillsTab::onSelectSkills(const rt::Value& value) {
    auto skill = value.as<SkillVO>();
    if (!skill) return;
    // Ends the pending repeat unless the selection is the skill being repeated. With autoUpSkillId
    // 26, refreshed data for skill 26 lets the timer run, while choosing 44 cancels it. After a
    // request with the box unticked the id is 0, so selecting a skill with a nonzero id cancels it
    // too.
    if (autoUpSkillId != skill->skill_id) {
        _timers.cancel(_autoUpTimer);
        _autoUpTimer = 0;
        _isAuto = false;
    }
    _skillVo = skill;
    // A hidden tab takes note of the skill but paints nothing.
    if (_shown) setSelectSkills(skill);
}

void SkillsTab::itemClick(rt::MouseEvent& e) {
    auto item = (e.currentTarget() ? rt::as<SkillsItem>(e.currentTarget()->self<rt::Object>()) : nullptr);
    if (!item || !item->skillVO()) return;
    _selectSkill_id = item->skillVO()->skill_id;
    _skillVo = item->skillVO();
    mainVO()->selectedSkill(_skillVo);
    setSelectSkills(_skillVo);
    clearSelect();
    setSelectBtn();
}

void SkillsTab::itemOver(rt::MouseEvent& e) {
    if (common::AppConfig::isApp()) return;
    if (auto item = (e.currentTarget() ? rt::as<SkillsItem>(e.currentTarget()->self<rt::Object>()) : nullptr))
        gameUI::SkillToolTip::getInstance()->setData(item->skillVO());
}

void SkillsTab::itemOut(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    // The exists test keeps a mouse-out from creating the tip just to remove it.
    if (gameUI::SkillToolTip::exists()) gameUI::SkillToolTip::getInstance()->removeEvent(true);
}

void SkillsTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

// Switches the mark on and takes none off, so itemClick calls clearSelect first. The id comes from
// the last click on an item, not from a selection made through the model.
void SkillsTab::setSelectBtn() {
    for (const auto& item : _itemArr)
        if (item->skillVO() && item->skillVO()->skill_id == _selectSkill_id) {
            item->isClick(true);
            return;
        }
}

void SkillsTab::clearSelect() {
    for (const auto& item : _itemArr) item->isClick(false);
}

// Leaves the upgrade button visible but disabled until setSelectSkills finds that the skill can be
// studied. The queue boxes hidden here are shown again by the cool-down handlers.
void SkillsTab::clearSkillInfo() {
    skilSelect->removeChildren();
    taskSkillInfo->setVisible(false);
    for (const auto& t : {taskSkillInfo, nameText, lvText, explainText, demandTitleText, demandCoinsText,
                          demandMilitaryText, demandCdText, woringText})
        t->setText(u"");
    demandTitleText->setVisible(false);
    woringText->setVisible(false);
    upgradeBtn->setVisible(true);
    upgradeBtn->setEnabled(false);
    clearSelect();
    for (const auto& d : {rt::Ref<rt::DisplayObject>(study1), rt::Ref<rt::DisplayObject>(study2), coinsIcon, militaryIcon})
        d->setVisible(false);
}

void SkillsTab::setSelectSkills(const rt::Ref<SkillVO>& skill) {
    if (!skill) return;
    auto* taskGuide = task::TaskGuideManager::getInstance().get();
    if (taskGuide->skillVO && taskGuide->skillVO->skill_id == skill->skill_id) {
        taskSkillInfo->setVisible(true);
        taskSkillInfo->setHtmlText(StringUtil::substitute(lang(u"410012"), taskGuide->targetTitle()));
    }
    taskGuide->clearSkillTabLinkGuideHandler();

    woringText->setText(u"");
    skilSelect->removeChildren();
    skilSelect->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(skill->name), 50, 50, true, false));
    nameText->setText(skill->title);
    // While upSkillLevel is nonzero the previous text is kept. The model may already hold the
    // final level by then, and showing it here would spoil the step-by-step count that
    // leverUpTimer writes.
    if (upSkillLevel == 0) oldLeveStr = StringUtil::substitute(lang(u"520007"), skill->level);
    lvText->setText(oldLeveStr);
    explainText->setText(skill->introduction);

    const auto& condition = skill->skillCondition;
    const auto role = mainVO()->role();
    // Both flags must hold, and the condition's costs are added to the test below. A missing role
    // counts as zero coins and zero military, which leaves just cost-free skills open to study.
    bool can = skill->upgradable && skill->belowMaxLevel();
    if (condition) {
        demandTitleText->setHtmlText(StringUtil::substitute(lang(u"520002"), condition->require_role_level));
        demandCoinsText->setHtmlText(StringUtil::substitute(lang(u"520004"), myriad(condition->require_coins)));
        if (condition->require_coins > 100000)
            demandCoinsText->setToolTip(StringUtil::substitute(lang(u"710036"), condition->require_coins));
        demandMilitaryText->setHtmlText(StringUtil::substitute(lang(u"520005"), myriad(condition->require_military)));
        if (condition->require_military > 100000)
            demandMilitaryText->setToolTip(rt::numberToString(condition->require_military) + lang(u"201212"));
        demandCoinsText->setVisible(condition->require_coins != 0);
        coinsIcon->setVisible(condition->require_coins != 0);
        demandMilitaryText->setVisible(condition->require_military != 0);
        militaryIcon->setVisible(condition->require_military != 0);
        demandCdText->setHtmlText(StringUtil::substitute(lang(u"520006"), condition->cooldown));
        const double coins = role ? role->coins : 0;
        const double military = role ? role->military : 0;
        can = can && coins >= condition->require_coins && military >= condition->require_military;
    } else {
        // No condition: nothing to show of the next study, and nothing to study.
        for (const auto& t : {demandTitleText, demandCoinsText, demandMilitaryText, demandCdText}) t->setText(u"");
        coinsIcon->setVisible(false);
        militaryIcon->setVisible(false);
        can = false;
    }

    // In automatic mode the cancel button takes the place of the upgrade button.
    if (can && _isAuto) {
        upgradeBtn->setVisible(false);
        cancleAutoBtn->setVisible(true);
        woringText->setVisible(false);
    } else if (can) {
        upgradeBtn->setVisible(true);
        upgradeBtn->setEnabled(true);
        cancleAutoBtn->setVisible(false);
        woringText->setVisible(false);
    } else {
        upgradeBtn->setVisible(true);
        upgradeBtn->setEnabled(false);
        cancleAutoBtn->setVisible(false);
        woringText->setVisible(true);
        // upgradeHandle copies this box into _isAuto, so unticking it keeps a later pass from
        // going on in automatic mode.
        _checkBox->setSelected(false);
        rt::String warning = rt::String::empty();
        // The first reason that fits is shown: top level reached, then coins, then military. With
        // a cost of 500 coins and 800 military, a role with 300 of both sees the coin warning. If
        // none fits, the text is empty, as when upgradable alone holds the skill back.
        if (!skill->belowMaxLevel())
            warning = lang(u"520011");
        else if (condition && (role ? role->coins : 0) < condition->require_coins)
            warning = lang(u"1500121");
        else if (condition && (role ? role->military : 0) < condition->require_military)
            warning = lang(u"520014");
        woringText->setHtmlText(warning);
    }

    // Sets or clears the mark on each item by skill id, so a selection that came from the model is
    // marked just like a click.
    for (const auto& item : _itemArr) item->isClick(item->skillVO() && item->skillVO()->skill_id == skill->skill_id);

    skilSelect->setFilters(grey(!skill->upgradable));
    // The required role level and the current level exclude each other: the first shows while the
    // skill is not upgradable, the second while it is.
    demandTitleText->setVisible(!skill->upgradable);
    lvText->setVisible(skill->upgradable);
    guide::GuideSkillManager::getInstance()->guideConfirmBySkill(skill->skill_id);
}

// ---- points for the guide --------------------------------------------------------------

rt::Ref<rt::Point> SkillsTab::getSkillItemPointById(std::uint32_t skillId) {
    for (const auto& item : _itemArr) {
        if (!item->skillVO() || item->skillVO()->skill_id != skillId) continue;
        // The wanted skill is already chosen, so the pointer moves on to the next step, the
        // upgrade button.
        if (_skillVo && _skillVo->skill_id == skillId) return getUpgradeBtnPoint();
        // Item coordinates belong to _skillLayer but are converted from the tab's space, which
        // agrees as long as the layer stays at the tab's origin. An item at x 100 with width 50
        // gives x 105.
        rt::Point local(item->x() + item->width() / 2 - 20, item->y());
        return rt::make<rt::Point>(localToGlobal(local));
    }
    return nullptr;
}

rt::Ref<rt::Point> SkillsTab::getUpgradeBtnPoint() {
    // The button is hidden during automatic study, and then there is nothing to point at.
    if (!upgradeBtn->visible()) return nullptr;
    rt::Point local(upgradeBtn->x() + upgradeBtn->width() / 2 - 4, upgradeBtn->y());
    return rt::make<rt::Point>(localToGlobal(local));
}

// ---- the study -------------------------------------------------------------------------

bool SkillsTab::isGuideSkill() const {
    return _skillVo &&
           guide::GuideManager::getInstance()->getSkillTargetIDByTaskID(mainVO()->taskID()) == _skillVo->skill_id;
}

std::uint32_t SkillsTab::guideLevels() const {
    return guide::GuideManager::getInstance()->getSkillLevelByTaskID(mainVO()->taskID());
}

void SkillsTab::clickUpgrade(rt::MouseEvent&) { upgradeHandle(); }

// Common way back to manual mode after an error, a cancel or a missing queue entry. The check box
// keeps its tick, so the next press of the upgrade button starts automatic study again.
void SkillsTab::restoreButtons() {
    _timers.cancel(_autoUpTimer);
    _autoUpTimer = 0;
    _isAuto = false;
    upgradeBtn->setVisible(true);
    cancleAutoBtn->setVisible(false);
}

void SkillsTab::upgradeHandle() {
    _autoUpTimer = 0;
    if (!_skillVo) return;
    // Read afresh on each pass, so a change of the box between two studies takes effect at the
    // next one.
    _isAuto = _checkBox->selected();
    const auto& cd = coolDownVO();
    const bool battle = isBattleQueue();
    rt::Ref<CoolDownSimpleVO> queue = battle ? cd->study2() : cd->study();
    // Stores a fresh record in the model when the queue is missing, so later readers find one. If
    // it has no entries, the check below ends the attempt.
    if (!queue) {
        queue = rt::make<CoolDownSimpleVO>();
        if (battle)
            cd->study2(queue);
        else
            cd->study(queue);
    }
    // The left time and the ordinal come from the queue's entries: the first for the battle
    // queue, the entry the cool-down's ordinal names for the study queue.
    const auto& entries = queue->queues;
    // The ordinal counts from 1, so ordinal 3 means index 2. Zero is mapped to index 0 because
    // subtracting 1 from it would wrap to a huge unsigned value. An index past the end, such as
    // ordinal 3 with two entries, gives up and restores the buttons.
    const std::size_t index = battle || queue->ordinal == 0 ? 0 : queue->ordinal - 1;
    if (!entries || index >= entries->length()) {
        restoreButtons();
        upgradeBtn->setEnabled(true);
        return;
    }
    const rt::Value entry = entries->get(index);
    std::int32_t leftTime = 0;
    std::uint32_t ordinal = 0;
    // The two queues keep their values in opposite places: battle has the time on the record and
    // the ordinal on the entry, study has the time on the entry and the ordinal on the record.
    if (battle) {
        leftTime = queue->left_time;
        ordinal = rt::toUint32(rt::getProperty(entry, u"ordinal"));
    } else {
        leftTime = rt::toInt32(rt::getProperty(entry, u"left_time"));
        ordinal = queue->ordinal;
    }
    // No study is sent from here. The cool-down manager gets requestFun as its callback, and the
    // event leaves from there.
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(u"520000"), queue, leftTime, battle ? CoolDownSimpleVO::STUDY_BATTLE_TYPE : CoolDownSimpleVO::STUDY_TYPE,
        ordinal, rt::weakly(this, &SkillsTab::requestFun), true);
}

void SkillsTab::requestFun(bool autoCD) {
    if (!_skillVo) return;
    // Stays 0 for an ordinary study. For a guided skill the task's count goes into the event and
    // into upSkillLevel, which freezes the level text and later sets the length of the count-up.
    std::uint32_t levels = 0;
    if (isGuideSkill()) {
        levels = guideLevels();
        upSkillLevel = levels;
    }
    upgradeBtn->setVisible(!_isAuto);
    cancleAutoBtn->setVisible(_isAuto);
    // Marks the skill whose later selection may leave the repeat timer running; 0 stands for no
    // such skill.
    autoUpSkillId = _checkBox->selected() ? _skillVo->skill_id : 0;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_SKILLS,
        rt::make<events::skills::SkillsUpgradeEvent>(
            _skillVo->skill_id, _skillVo->category, autoCD, true, self<rt::Sprite>(),
            rt::make<rt::Point>(COMMAND_MARK_X, MARK_Y), levels, _isAuto, rt::weakly(this, &SkillsTab::doUpdateMc)));
}

void SkillsTab::doUpdateMc(bool error) {
    if (isGuideSkill()) upSkillLevel = guideLevels();
    if (error) {
        restoreButtons();
        return;
    }
    // A study with a level count plays the count-up and returns before the repeat timer is armed.
    // Any earlier count is cancelled first, so two timers do not advance the same counters.
    if (upSkillLevel != 0) {
        addint = 1;
        _ticks = 0;
        _timers.cancel(_countUpTimer);
        _countUpTimer = _timers.every(COUNT_UP_MS, this, &SkillsTab::leverUpTimer);
        return;
    }
    // Replaces a pending repeat, so one timer at most leads back to upgradeHandle.
    _timers.cancel(_autoUpTimer);
    _autoUpTimer = _timers.after(AUTO_STUDY_MS, this, &SkillsTab::upgradeHandle);
    common::GameUpdateManager::getInstance()->skillUpgradeView(self<rt::Sprite>(), rt::Point(TAB_MARK_X, MARK_Y));
}

void SkillsTab::leverUpTimer() {
    upgradeBtn->setEnabled(false);
    common::GameUpdateManager::getInstance()->skillUpgradeView(self<rt::Sprite>(), rt::Point(TAB_MARK_X, MARK_Y));
    // Counts up to the level now held by the model. With level 5 and upSkillLevel 3, addint runs
    // 1, 2, 3 and the text shows 3, 4, 5.
    if (_skillVo)
        lvText->setText(StringUtil::substitute(
            lang(u"520007"), static_cast<std::uint32_t>(_skillVo->level - upSkillLevel + static_cast<std::uint32_t>(addint))));
    ++addint;
    // The tick is counted before the comparison, so a count of 3 stops on the third tick, and the
    // button disabled above is enabled again in that same call.
    if (++_ticks >= upSkillLevel) {
        _timers.cancel(_countUpTimer);
        _countUpTimer = 0;
        leverUpTimerOver();
    }
}

void SkillsTab::leverUpTimerOver() { upgradeBtn->setEnabled(true); }

void SkillsTab::cancleAutoHandle(rt::MouseEvent&) { restoreButtons(); }

// Listened for between startup and reset, so a hidden tab does not react to a cool-down error.
void SkillsTab::onSkillUpdateError(rt::Event&) { restoreButtons(); }

// ---- the queues ------------------------------------------------------------------------

void SkillsTab::study1CDChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    if (!cd || !cd->queues) return;
    const auto n = static_cast<std::int32_t>(cd->queues->length());
    // Adds rows just for the entries beyond oldChild: going from 2 to 3 entries makes one row, at
    // index 2. A change that adds no entry leaves the rows as they are.
    if (n > oldChild) {
        if (n >= 0 && static_cast<std::uint32_t>(n) >= cd->max_queues && _buyQueue && _buyQueue->parent())
            _buyQueue->parent()->removeChild(_buyQueue);
        for (std::int32_t i = oldChild; i < n; ++i) {
            auto row = rt::make<gameUI::cdList::CdlistItem>();
            row->setName(u"row" + rt::numberToString(i));
            row->setY(QUEUE_ROW_HEIGHT * i);
            row->setdata(rt::Value(vo::main::CoolDownQueuesVO::getInstanceByObject(cd->queues->get(i))), cd, false);
            study1->addChild(row);
        }
        // Below the limit, the buy link sits under the last row and names the next queue. With 2
        // entries and a limit of 4 it stands at two row heights and its text gets 3. It is made
        // once and put back if it was removed at the limit.
        if (static_cast<std::uint32_t>(n) < cd->max_queues) {
            if (!_buyQueue) {
                _buyQueue = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"buyQueue", *study1);
                _buyListeners.on(*_buyQueue, rt::MouseEvent::CLICK, this, &SkillsTab::buyQueueHandler);
            } else if (!_buyQueue->parent()) {
                study1->addChild(_buyQueue);
            }
            _buyQueue->setY(QUEUE_ROW_HEIGHT * n);
            _buyQueue->setHtmlText(StringUtil::substitute(lang(u"200450"), n + 1));
        }
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<mvc::control::MvcEvent>(feature::FeatureViewManager::REVIEW_FEATURE_VIEW));
    }
    oldChild = n;
    study1CooldwonSimpleVo = cd;
    study1->setVisible(true);
}

void SkillsTab::study2CDChange(const rt::Value& value) {
    study2->setVisible(true);
    // This box holds a single row, made from the first entry of the first record that has one;
    // later calls just show the box.
    if (study2->numChildren() > 0) return;
    auto cd = value.as<CoolDownSimpleVO>();
    if (!cd || !cd->queues || cd->queues->length() == 0) return;
    auto row = rt::make<gameUI::cdList::CdlistItem>();
    row->setName(u"row0");
    row->setdata(rt::Value(vo::main::CoolDownQueuesVO::getInstanceByObject(cd->queues->get(0))), cd, true);
    study2->addChild(row);
    study2CooldwonSimpleVo = cd;
}

void SkillsTab::buyQueueHandler(rt::MouseEvent&) {
    const auto& cd = study1CooldwonSimpleVo;
    if (!cd) return;
    const std::uint32_t n = cd->queues ? static_cast<std::uint32_t>(cd->queues->length()) : 0;
    const auto role = mainVO()->role();
    const bool qq = common::CommonNew::is_QQ();
    auto confirm = rt::weakly(this, &SkillsTab::alertClickHandler);
    // A missing role counts as vip 0. With one queue, such a player is offered queue number 2 at
    // the coin price, unless is_QQ() is true; the remaining cases go on to the general offer
    // below.
    if ((!role || role->vip == 0) && !qq && n == 1) {
        PayPanel::showPayPanel(StringUtil::substitute(lang(u"200451"), myriad(cd->queue_coins), n + 1),
                               static_cast<std::int32_t>(cd->queue_coins), confirm, u"", u"",
                               BuyBasicSinglePanel::COINS_TYPE);
        return;
    }
    const rt::String text = StringUtil::substitute(lang(qq && n == 1 ? u"200459" : u"200448"), n + 1);
    // A nonzero gold price takes precedence; with 0 the offer falls back to coins. Amount and
    // currency type must follow the same flag.
    const bool gold = cd->queue_golds != 0;
    PayPanel::showPayPanel(text, static_cast<std::int32_t>(gold ? cd->queue_golds : cd->queue_coins), confirm, u"", u"",
                           gold ? BuyBasicSinglePanel::GOLD_TYPE : BuyBasicSinglePanel::COINS_TYPE);
}

// Serves both payment offers, since the event names just the queue type. That type is fixed
// because the buy link belongs to the study queue.
void SkillsTab::alertClickHandler() {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::role::PurchaseCDQueueEvent>(CoolDownSimpleVO::STUDY_TYPE));
}

}  // namespace game::module::skills
