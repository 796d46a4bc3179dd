// The task window's opener, registered with the UI manager's opener table.
#include "game/module/task/TaskOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/task/ITask.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/common/OpenerCall.h"

namespace game::module::task {

namespace {

using common::UIManager;

// The row is built once, during static initialisation, so the code in this lambda must not count
// on other files' static objects being ready.
const UIManager::Opener taskOpener{[] {
    UIManager::OpenerRow task =
        UIManager::windowRow(u"task", u"taskView", u"0020102", u"task", u"0020101", common::Constants::MN_TASK,
                             UIManager::slot(&UIManager::Modules::task));
    // This hook ignores its arguments and passes control on to the guide manager.
    task.after = [](UIManager&, const rt::Ref<rt::Object>&, const rt::Value&) {
        utils::GoogleGuideManager::getInstance()->openMainTaskTab();
    };
    return task;
}()};

}  // namespace

void showTask(const rt::String& panelName) {
    // The name "task" has to match the one in the row above.
    common::opener::show("showTask", u"task", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::task
