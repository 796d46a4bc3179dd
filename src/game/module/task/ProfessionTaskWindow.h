#pragma once
// The profession choice: the price of switching to a row's profession ("110411", its
// require_golds) and one button that sends SetProfessionEvent for that profession and closes the
// window. Opened from the "set profession" link of a profession tab's row; it always shows the
// price (the free switch is the tab's own button). The server checks the gold and the switch. One
// window for the run, made and centred on its first show, on the view-3 layer.
//
//   ProfessionTaskWindow::show(rt::Value(task));   // task: the row's TaskSimpleVO
//
// Layout: Task.xml "professionTaskWindow" (goldText, submitBtn).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class ProfessionTaskWindow : public SinglePanel, public rt::Singleton<ProfessionTaskWindow> {
    RT_CLASS(ProfessionTaskWindow, SinglePanel)
public:
    using Token = rt::Singleton<ProfessionTaskWindow>::Token;
    using rt::Singleton<ProfessionTaskWindow>::getInstance;
    using rt::Singleton<ProfessionTaskWindow>::exists;
    using rt::Singleton<ProfessionTaskWindow>::existing;

    // Opens the one window for value (a TaskSimpleVO); a value without a profession opens
    // nothing (logged).
    static void show(const rt::Value& value);

    explicit ProfessionTaskWindow(Token);
    void onCreated(Token);

    // Shows the price of the task's profession and keeps its prof_id; a value without a
    // profession changes nothing.
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> goldText;
    rt::Ref<components::Button> submitBtn;
    // The profession the button switches to.
    std::uint32_t taskId() const { return _taskId; }

private:
    void submitHandler(rt::MouseEvent& e);

    std::uint32_t _taskId = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::task
