#pragma once
// The reply steps the task commands share: a reply's "tasks" list becomes the show list of a
// task model's taskList (TaskSimpleVO by role_task_id, in the reply's order).
#include <cstdint>

#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "rt/DynObject.h"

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
// The show list of model's taskList from tasks.
template <class Model>
void showList(Model& model, const rt::Value& tasks) {
    model.taskList->showList(model::TaskModelLocator::getInstance()->getShowList(tasks));
}

}  // namespace game::commands::task::steps
