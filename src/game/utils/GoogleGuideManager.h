#pragma once
// The guide funnels: how new players move through the first guided tasks, reported as page
// views on the analytics tracker of GoogleManager. Three story-task funnels (the rescue task 13,
// the fourth rescue task 274 and task 283), the discovery funnel and the way a ship was sold.
//
// A path is "/" + server key + "/" + funnel + "/" + step + "/" + uid; nothing is reported
// without the tracker (taken once, when the manager is made), a signed-in user or a step. Each
// guide task reports its accept step once per user and server: the local store (module
// "googleGuide", key "task_id" + id) remembers it across runs.
//
// A funnel is active while the main model's guide task is its task or its flag is set; its
// submit step clears the flag. Its return-to-story step is reported only while its return flag
// is set (the window manager sets it on returning from a full-screen scene), once per return.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class GoogleGuideManager : public rt::Object, public rt::Singleton<GoogleGuideManager> {
    RT_CLASS(GoogleGuideManager, rt::Object)
public:
    static constexpr std::uint32_t BAI_CHI_GAN_TOU_TASK_ID = 310;
    static constexpr std::uint32_t YI_GU_ZUO_QI_TASK_ID = 283;
    static constexpr std::uint32_t RESCUE_TASK_ID4 = 274;
    static constexpr std::uint32_t RESCUE_TASK_ID = 13;
    static constexpr std::uint32_t DISCOVER_TASK_ID = 9;

    static constexpr const char16_t* NEWBIE_GUIDE_YI_GU_ZUO_QI = u"newbie_yiguzuoqi";
    static constexpr const char16_t* SUBMIT_TASK = u"submit_task";
    static constexpr const char16_t* CLICK_TASK_LINK = u"click_task_link";
    static constexpr const char16_t* DIALOGUE_ACCEPT_TASK = u"dialogue_accept_task";
    static constexpr const char16_t* DIALOGUE_AFTER_FIGHT = u"dialogue_after_fight";
    static constexpr const char16_t* CLICK_FIGHT = u"click_fight";
    static constexpr const char16_t* NEWBIE_GUIDE_RESCUE4 = u"newbie_rescueTask4";
    static constexpr const char16_t* DIALOGUE_TEN_ACCEPT_TASK = u"dialogue_ten_accept_task";
    static constexpr const char16_t* OPEN_STORY_TAB = u"open_story_tab";
    static constexpr const char16_t* CHOOSE_STORY = u"choose_story";
    static constexpr const char16_t* DIALOGUE_TWO_TO_THREE_CLICK_FIGHT = u"dialogue_two_to_three_click_fight";
    static constexpr const char16_t* LOAD_FIGHT = u"load_fight";
    static constexpr const char16_t* RETURN_STORY_SCENE = u"return_story_scene";
    static constexpr const char16_t* DIALOGUE_ONE_TO_TWO_AFTER_FIGHT = u"dialogue_one_to_two_after_fight";
    static constexpr const char16_t* OPEN_MAINTASK_TAB = u"open_maintask_tab";
    static constexpr const char16_t* SUBMIT_RESCUE_TASK = u"submit_rescue_task";
    static constexpr const char16_t* NEWBIE_GUIDE_RESCUE = u"newbie_rescueTask";
    static constexpr const char16_t* NEWBIE_GUIDE_DISCOVER = u"newbie_nav";
    static constexpr const char16_t* NEWBIE_GUIDE_SELL_SHIP = u"newbie_sellship";
    static constexpr const char16_t* SELL_SHIP_BY_TIP = u"sellShipByTip";
    static constexpr const char16_t* SELL_SHIP_IN_SHIPDETAILTAB = u"sellShipInShipDetailTab";

    explicit GoogleGuideManager(Token);
    void onCreated(Token);

    // Set by the window manager, the task commands and the ship sale views.
    bool is_yi_gu_zuo_qi = false;
    bool is_return_yi_gu_zuo_qi = false;
    bool is_rescue4 = false;
    bool is_return4 = false;
    bool is_rescue = false;
    bool is_return = false;
    bool is_discover_task = false;
    // How the last ship sale was started: "1" a ship's option menu, "2" the ship detail tab.
    rt::String sellShip = u"";

    // ---- funnels ----
    void roleOperateInTaskYiGuZuoqi(const rt::String& type = u"", const rt::String& targetTitle = u"",
                                    std::uint32_t storyId = 0);
    void roleOperateInRescueTask4(const rt::String& type = u"", const rt::String& targetTitle = u"",
                                  std::uint32_t storyId = 0);
    void roleOperateInRescueTask(const rt::String& type = u"");
    void setDiscoverTask(bool value);
    void roleOperateInDiscoverTask(const rt::String& type = u"");
    void roleOperateSellShipType(const rt::String& type);

    // ---- step entry points ----
    void acceptTask(std::int32_t value);
    void openStoryWindow();
    void chooseStory(std::uint32_t story_id);
    void storyAttackWithNoDialogue(const rt::String& target_id = u"");
    void noDialogueAfterFight(const rt::String& target_id = u"");
    void storyAttackDialogue(const rt::String& target_id = u"");
    void loadFightResource(const rt::String& target_id = u"");
    void dialogueAfterFight(const rt::String& target_id = u"");
    void returnStoryScenedialogueAndFight(const rt::String& target_id = u"");
    void openMainTaskTab();
    void taskComplete(std::uint32_t task_id);
    void clickTaskLink();

    // The time of day of the corrected server clock (as GoogleManager's).
    rt::String serverTimeString() const;

private:
    // One story-task funnel: its flag, return flag, task, accept and submit steps and name.
    struct Funnel {
        bool GoogleGuideManager::*flag;
        bool GoogleGuideManager::*returnFlag;
        std::uint32_t task;
        const char16_t* accept;
        const char16_t* submit;
        const char16_t* name;
    };
    std::int32_t roleLevel() const;
    bool canReport(const rt::String& type) const;
    void taskFunnel(const Funnel& f, const rt::String& type, const rt::String& step);
    // rescueStep to the rescue funnel (none when empty), step to the other two.
    void allThree(const rt::String& rescueStep, const rt::String& step, const rt::String& targetTitle = u"",
                  std::uint32_t storyId = 0);

    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<rt::kit::AnalyticsTracker> _tracker;
};

}  // namespace game::utils
