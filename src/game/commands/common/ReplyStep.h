#pragma once
// One contained step of a reply's handling: a step that throws (a record builder meeting a
// missing static table, a view's redraw meeting a row it cannot show) is logged with its owner
// and name, and the steps after it still run.
//
//   replyStep(u"UpdateCommand", u"harbor", data->hasOwn(u"harbor"), [&] { ... });
#include <functional>

namespace game::commands::common {

void replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply);

}  // namespace game::commands::common
