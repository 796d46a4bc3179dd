#pragma once
// The reply steps the assistant's commands share.
#include "game/commands/common/ReplyStep.h"
#include "game/vo/Forward.h"
#include "rt/DynObject.h"

namespace game::commands::assistent::replies {

// The model's assistant data.
vo::assistent::AssistentVO& model();
inline bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data && data->hasOwn(key); }
// "redeem_list" and "missions" into the offers and the tasks, each when the reply has it, read as
// lists of their records: one that is none, or holds a row that is none, is refused (logged for
// owner and the reply's action) and the held list stays; null offers are none.
void redeems(const char16_t* owner, const common::ReplyOf& reply);
void missions(const char16_t* owner, const common::ReplyOf& reply);
void roleActivity(const rt::Ref<rt::DynObject>& data);
// With a calendar held: the assistant window selects the weekly entry category, and the
// calendar is assigned a copy of itself (it redraws).
void redrawCalendarOn(const rt::String& category);

}  // namespace game::commands::assistent::replies
