/*
 * Gates, fills and submits a profession switch. show() turns away a value without a profession
 * before the window is reached, setValue() writes the price and stores the id, and a click on the
 * button sends that stored id. The id is the only thing passed from setValue() to the click, so
 * the click acts on the latest value that carried a profession.
 */
#include "game/module/task/ProfessionTaskWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/task/profession/SetProfessionEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::task {

RT_DEFINE_CLASS(ProfessionTaskWindow, "game.module.task.ProfessionTaskWindow") {
    c.var(u"goldText", &ProfessionTaskWindow::goldText).var(u"submitBtn", &ProfessionTaskWindow::submitBtn);
}

void ProfessionTaskWindow::show(const rt::Value& value) {
    // Without a profession there is no price to show, and the button would switch to the
    // profession shown before: the window does not open for it.
    const auto task = value.as<vo::task::TaskSimpleVO>();
    if (!task || !task->profession) {
        utils::Log::print(u"ProfessionTaskWindow", u"no profession to switch to");
        return;
    }
    open<ProfessionTaskWindow>(value);
}

ProfessionTaskWindow::ProfessionTaskWindow(Token)
    : SinglePanel(common::lang(u"110409"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 300, 180) {}

void ProfessionTaskWindow::onCreated(Token) {
    using ui::Layout;
    Layout::of(common::Constants::UIC_TASK(), u"professionTaskWindow")
        .build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::DisplayObject});
    // The build has to come first: submitBtn is dereferenced here, and nothing else in this class
    // assigns it.
    _listeners.on(*submitBtn, rt::MouseEvent::CLICK, this, &ProfessionTaskWindow::submitHandler);
}

void ProfessionTaskWindow::setValue(const rt::Value& value) {
    const auto task = value.as<vo::task::TaskSimpleVO>();
    // Tested again although show() does so too: setValue() is public and its argument defaults to
    // null.
    if (task && task->profession) {
        // The price comes from the profession record, the id from the task row; both change
        // together, so the text matches what a click sends.
        goldText->setText(utils::StringUtil::substitute(common::lang(u"110411"), rt::numberToString(task->profession->require_golds)));
        _taskId = task->prof_id;
    }
    SinglePanel::setValue(value);
}

void ProfessionTaskWindow::submitHandler(rt::MouseEvent& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK,
                                                    rt::make<events::task::profession::SetProfessionEvent>(_taskId));
    click_closeBtn(&e);
}

}  // namespace game::module::task
