#pragma once
// The task window's profession tab: the profession tasks (TaskModelLocator::profession), completed
// ones first, in a list of ActivityItem rows (11 drawn), with the role's own profession as a row
// of its own first (its title, its effects, the name of its tasks); and the selected task's
// title, effects, targets (with the met or unmet mark) and buttons: accept for an available task,
// hand-in for a completed one, a disabled hand-in (and the turn-in when it must be paid) for an
// accepted one, the set-profession button for an unavailable task of another profession while the
// server offers it (free after a question, else through PayPanel), a level message above the
// role's level. A task of the current profession's rank lists no targets. The profession
// cool-down counts down on the shared one-second timer under "Profession" (GameUI.xml
// cdList/normal: style3 at or above its bound, style2 below it and at "00:00:00"). Accept sends
// AcceptDailyTaskEvent ("profs"), hand-in and turn-in SubmitTaskEvent, the set-profession
// SetProfessionEvent; the cancel button sends "close" on the tab. Each start asks for the list.
//
// Layout: Task.xml "activity" (skills: the effects' place; list: the list's place).
//
// Lifetime: the bindings and the listeners live as long as the tab (the listeners are connected
// again at each start; hiding removes nothing); the timer listener is added only when absent and
// goes when the count-down reaches 0, on a record without time left and with the tab.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class ProfessionTaskTab : public display::GameSprite {
    RT_CLASS(ProfessionTaskTab, display::GameSprite)
public:
    ProfessionTaskTab();

    rt::Ref<components::Button> cancelBtn, acceptBtn, submitBtn, turnInBtn, goldTaskBtn;
    rt::Ref<rt::DisplayObject> clearCDBtn, taskOk, taskNo;
    rt::Ref<display::GameTextField> coolDown, nameText, professionNeedText, targets, woringText, professionTitle,
        introduction, detail;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<rt::Sprite>& skillsSprite() const { return _skillsSprite; }

    // The key of the tab's listener on the shared one-second timer.
    static rt::String getProfessionKey() { return u"Profession"; }
    // The first row, in list order, of an accepted task; null without one.
    rt::Ref<vo::task::TaskSimpleVO> getSelectTask();
    // The stage point of the button the guide points at for the selected row (accept, hand-in,
    // or the turn-in of an accepted task that must be paid); null otherwise.
    rt::Ref<rt::Point> getAcceptBtnPoint();

    // The seconds the count-down shows, and its style (2 or 3; 0 before the first record).
    std::int32_t professionTime() const { return _professionTime; }
    std::int32_t countDownStyle() const { return _countDownStyle; }

protected:
    void reset() override;
    void startup() override;

private:
    void setList(const rt::Value& value);
    void currentProfessionChange(const rt::Value& value);
    void setSelectedShow(const rt::Value& value);
    void roleUpdate(const rt::Value& value);
    void coolDownChange(const rt::Value& value);
    void professionTimer(rt::TimerEvent& e);
    void reviewCoolDown();
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void submitHandler(rt::MouseEvent& e);
    void setProfessionHandler(rt::MouseEvent& e);
    void alertHandler(events::core::CloseEvent& e);
    void setProfession();
    void removeTimer();

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<rt::Sprite> _skillsSprite;
    rt::Ref<utils::IHashMap> _pageDate;
    rt::Ref<vo::task::CurrentProfessionVO> _currentProfessionVo;
    rt::Ref<vo::task::TaskSimpleVO> selectTaskSimpleVo;
    rt::String _selectTaskID = rt::String::empty();
    std::uint32_t _selectTaskID2 = 0;
    rt::Ref<vo::task::TaskProfessionVO> _selectProfession;
    std::int32_t _professionTime = 0;
    std::int32_t _countDownStyle = 0;
    rt::Ref<vo::main::CoolDownSimpleVO> _professionCoolDownSimpleVO;
    rt::Value _style1, _style2, _style3;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::task
