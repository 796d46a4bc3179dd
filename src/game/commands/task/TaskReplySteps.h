#pragma once
// The reply steps the task commands share: a reply's "tasks" list becomes the show list of a
// task model's taskList (TaskSimpleVO by role_task_id, in the reply's order; the rows read as
// common::TASK records).
#include <cstdint>

#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "rt/DynObject.h"
#include "rt/String.h"

namespace game::commands::task::steps {

// Whether the reply (or a part of it) holds key as its own member.
inline bool has(const rt::Value& data, const char16_t* key) {
    auto o = data.as<rt::DynObject>();
    return o && o->hasOwn(key);
}
inline rt::Value get(const rt::Value& data, const char16_t* key) {
    auto o = data.as<rt::DynObject>();
    return o ? o->get(key) : rt::Value();
}
inline std::uint32_t uintOf(const rt::Value& data, const char16_t* key) {
    rt::Value v = get(data, key);
    return v.isNullish() ? 0u : rt::toUint32(v);
}
// The show list of taskList from the "tasks" of part (the reply of action, or an object in it),
// read as task records: a list that is none, or holds a row that is none, is refused (logged for
// owner and action) and the list shown stays; a part without tasks shows none.
void showTasks(vo::PageData& taskList, const char16_t* owner, const rt::String& action, const rt::Value& part);
// The same for model's taskList.
template <class Model>
void showList(Model& model, const char16_t* owner, const rt::String& action, const rt::Value& part) {
    showTasks(*model.taskList, owner, action, part);
}

}  // namespace game::commands::task::steps
