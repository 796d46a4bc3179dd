#pragma once
// One tab of the skills window: the category's skills as items laid out by the Skills
// document, the shown skill's detail (icon, name, level, description, the next study's needs),
// the study with its cool-down check, the guide's multi-level study with its level count-up,
// the automatic study, and the study queue rows with the link that buys a further queue.
//
// Shown (startup): it binds the skill list and its queue ("study"; "study2" on "battleTab" and
// "skillFormationTab"), asks for its category's skills and listens to its buttons and for
// "CDError" on "main". Hidden (reset): it clears the detail, unbinds, stops the rows' count-downs
// and the automatic and count-up timers and restores its buttons. Every tab follows the main
// model's selectedSkill for its whole life.
//
// Layout (Constants::UIC_SKILLS): maniUI (its texts, display objects and buttons by name;
// skilSelect, study1, study2, checkBox1 and buyQueue by their property); the category elements
// with one element per skill name (the item's property).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Timers.h"

namespace game::module::skills {

class SkillsItem;

class SkillsTab : public display::GameSprite {
    RT_CLASS(SkillsTab, display::GameSprite)
public:
    // Where the success marks go: the study command's and the tab's own.
    static constexpr double COMMAND_MARK_X = 360, TAB_MARK_X = 400, MARK_Y = 73;
    static constexpr double COUNT_UP_MS = 280, AUTO_STUDY_MS = 800;
    static constexpr double QUEUE_ROW_HEIGHT = 20;

    SkillsTab();

    // The skill the next list selects again (null changes nothing).
    void selectSkill(const rt::Ref<vo::skills::SkillVO>& skill);
    rt::Ref<rt::Point> getSkillItemPointById(std::uint32_t skillId);
    rt::Ref<rt::Point> getUpgradeBtnPoint();
    void setSelectBtn();
    void clearSelect();

    const rt::Ref<vo::skills::SkillVO>& skillVo() const { return _skillVo; }
    const std::vector<rt::Ref<SkillsItem>>& items() const { return _itemArr; }
    bool isAuto() const { return _isAuto; }
    const rt::String& tabName() const { return currentName; }

    rt::Ref<components::Button> upgradeBtn, backUpBtn, cancleAutoBtn;
    rt::Ref<display::GameTextField> nameText, lvText, explainText, demandTitleText, demandCoinsText,
        demandMilitaryText, demandCdText, woringText, taskSkillInfo;
    rt::Ref<rt::DisplayObject> coinsIcon, militaryIcon;
    rt::Ref<rt::Sprite> skilSelect, study1, study2;
    rt::Ref<components::CheckBox> _checkBox;
    rt::Ref<components::TextLink> _buyQueue;

protected:
    void startup() override;
    void reset() override;

private:
    void onSelectSkillsList(const rt::Value& value);
    void onSelectSkills(const rt::Value& value);
    void setSelectSkills(const rt::Ref<vo::skills::SkillVO>& skill);
    void clearSkillInfo();
    void itemClick(rt::MouseEvent& e);
    void itemOver(rt::MouseEvent& e);
    void itemOut(rt::MouseEvent& e);
    void backHandle(rt::MouseEvent& e);

    // The study.
    void clickUpgrade(rt::MouseEvent& e);
    void upgradeHandle();
    void requestFun(bool autoCD);
    void doUpdateMc(bool error);
    void leverUpTimer();
    void leverUpTimerOver();
    void cancleAutoHandle(rt::MouseEvent& e);
    void onSkillUpdateError(rt::Event& e);
    void restoreButtons();
    bool isBattleQueue() const;
    // Whether the guide's current task wants the shown skill studied, and its level count.
    bool isGuideSkill() const;
    std::uint32_t guideLevels() const;

    // The queues.
    void study1CDChange(const rt::Value& value);
    void study2CDChange(const rt::Value& value);
    void buyQueueHandler(rt::MouseEvent& e);
    void alertClickHandler();
    void eachRow(void (gameUI::cdList::CdlistItem::*fn)());

    ui::Layout _skillsConfig;  // the whole document
    ui::Layout config;         // its maniUI
    rt::Ref<rt::Sprite> _skillLayer;
    std::vector<rt::Ref<SkillsItem>> _itemArr;
    rt::Ref<vo::skills::SkillVO> _skillVo;
    std::uint32_t _selectSkill_id = 0;
    rt::String currentName = rt::String::empty();
    bool _shown = false;
    bool _isAuto = false;
    std::uint32_t autoUpSkillId = 0;
    rt::Timers::Id _autoUpTimer = 0;
    rt::Timers::Id _countUpTimer = 0;
    std::uint32_t upSkillLevel = 0;
    std::int32_t addint = 1;
    std::uint32_t _ticks = 0;
    rt::String oldLeveStr = rt::String::empty();
    std::int32_t oldChild = 0;
    rt::Ref<vo::main::CoolDownSimpleVO> study1CooldwonSimpleVo, study2CooldwonSimpleVo;
    rt::Ref<utils::bind::BindUtils> _bindSelectList, study1BindUtils, study2BindUtils;  // handles: bound while shown
    rt::Connections _itemListeners;  // on the items
    rt::Connections _buyListeners;   // on the buy link, for the tab's life
    rt::Timers _timers;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::skills
