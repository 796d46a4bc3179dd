#pragma once
// The task window's daily tab: the daily tasks (TaskModelLocator::daily) in a list of TaskItem
// rows, completed tasks first and then by rarity from high to low (compared as numbers), the
// accepted task (the last one in that order) or else the first row selected; the day's counter
// (total - completed, never below 0, " / " total); the selected task's rarity stars, title,
// introduction, detail and targets (plain text) and reward strip (TaskRewards, chests, equipment,
// fragments, maps and spirits); its buttons: accept (asking first when another task is accepted,
// which is then dropped: cancel_old), give up, hand in, turn in (a paid hand-in), finish at once
// for gold (asking, with the task's price) and the refresh and to-top links, each shown as the
// model's flags say. The refresh goes through the pay panel with the "dailyTask" auto-buy
// setting (confirmed at once when it is on); the refresh to the top always asks.
//
// Layout: Task.xml "daily" (list, starContainer with starView and gap, rewardIcon, refreshBtn
// and toTopBtn: their places).
//
// Lifetime: the four bindings live as long as the tab (they also redraw it while hidden) and go
// with it; the listeners of a shown tab go in reset. The alerts' and the pay panel's
// answers hold no reference to the tab.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/task/TaskRewards.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class DailyTaskTab : public display::GameSprite {
    RT_CLASS(DailyTaskTab, display::GameSprite)
public:
    DailyTaskTab();

    rt::Ref<components::Button> cancelBtn, gainBtn, goldBtn, turnInBtn, acceptBtn, submitBtn, cancelTaskBtn;
    rt::Ref<display::GameTextField> descriptionText, frequencyText, nameText, targetText, woringText, introText, rewardText;
    rt::Ref<components::TextLink> refreshBtn, toTopBtn;
    rt::Ref<rt::Sprite> rewardIcon;
    const rt::Ref<rt::Sprite>& starContainer() const { return _starContainer; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    // The list holds an accepted task.
    bool isHaveDailyTask() const { return _isHaveDailyTask; }
    // Has no effect.
    void ImmediatelyComplete() {}

protected:
    void reset() override;
    void startup() override;

private:
    void setList(const rt::Value& value);
    void setSelectedShow(const rt::Value& value);
    void completedShow(std::uint32_t completed);
    void roleUpdate(const rt::Value& value);
    void listClear();
    void makeStars(std::uint32_t rare);
    void listSelected(components::velmarComponents::events::ListEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void cancelDailyTaskHandler(rt::MouseEvent& e);
    void submitHandler(rt::MouseEvent& e);
    void goldBtnHandler(rt::MouseEvent& e);
    void refreshHandler(rt::MouseEvent& e);
    void autoHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);

    std::uint32_t _taskPrice = 0;
    bool _isHaveDailyTask = false;
    rt::String _starView;
    std::int32_t _gap = 0;
    rt::Ref<rt::Sprite> _starContainer;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<vo::task::TaskSimpleVO> selcetTask;
    TaskRewards _rewards{TaskRewards::Kinds::Daily};
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::task
