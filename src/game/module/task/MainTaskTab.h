#pragma once
// The task window's main tab: the main tasks (TaskModelLocator::main) in a list of TaskItem rows,
// sorted by taskLevel, statusType and taskType (tasks of the role's level first, then completed
// ones, then by type), and the selected task's title, introduction, detail and targets (joined
// without separator; links through TaskGuideManager) with its buttons: accept for an available
// task, hand-in for a completed one, a disabled hand-in (and the turn-in when it must be paid)
// for an accepted one, a level warning above the role's level, and the reward strip
// (TaskRewards, every item kind). Accept, hand-in and turn-in send SubmitTaskEvent; the cancel
// button sends "close" on the tab. Each start asks for the main list.
//
// When a filled list holds no task the role can do (available, accepted or completed at its
// level) and the role is below level 70, an alert proposes the governor's peerages tab. While the
// guide runs task 310 or 283, the rows of the other accepted tasks (not 310) pulse; selecting an
// accepted task other than 310 stops the pulse until the tab starts again.
//
// Layout: Task.xml "main" (nameBg: the title plate's view and place; rewardIcon and list: their
// places).
//
// Lifetime: the three bindings live as long as the tab (off while it is hidden); the listeners
// of a shown tab and the pulse go in reset, the rows' pulses with the rows.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/task/TaskRewards.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class MainTaskTab : public display::GameSprite {
    RT_CLASS(MainTaskTab, display::GameSprite)
public:
    MainTaskTab();

    rt::Ref<components::Button> cancelBtn, gainBtn, acceptBtn, submitBtn, turnInBtn;
    rt::Ref<display::GameTextField> descriptionText, nameText, targetText, woringText, introText, rewardText;
    rt::Ref<rt::DisplayObject> nameTitleBg;
    rt::Ref<rt::Sprite> rewardIcon;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    bool yoyoFlag = false;

    // The hand-in button's stage point (its middle less 4, its top) while it is shown and
    // enabled, otherwise null.
    rt::Ref<rt::Point> getSubmitBtnPoint();

protected:
    void reset() override;
    void startup() override;

private:
    void setList(const rt::Value& value);
    void setSelectedShow(const rt::Value& value);
    void roleUpdate(const rt::Value& value);
    void listClear();
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void submitHandler(rt::MouseEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void taskGuideHandler(rt::TextEvent& e);
    void send();
    void yoyoTask();
    void stopYoyoTask();
    static bool checkHasGuideTask();
    static void reportClickHandler(events::core::CloseEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    TaskRewards _rewards{TaskRewards::Kinds::Main};
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::task
