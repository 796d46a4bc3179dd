/*
 * Reads the "tasks" rows of a reply part as task records and passes them through getShowList into
 * the given page list.
 */
#include "game/commands/task/TaskReplySteps.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"

namespace game::commands::task::steps {

// The showList template only picks a model's taskList, so the main, daily and profession lists
// share this one body.
void showTasks(vo::PageData& taskList, const char16_t* owner, const rt::String& action, const rt::Value& part) {
    common::replyStep(owner, {action, part.as<rt::DynObject>()}, u"tasks", common::ReplyShape::rowsOf(common::TASK).orNone(), true,
                      [&](const rt::Value& tasks) { taskList.showList(model::TaskModelLocator::getInstance()->getShowList(tasks)); });
}

}  // namespace game::commands::task::steps
