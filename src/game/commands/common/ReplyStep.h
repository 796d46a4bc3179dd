#pragma once
// One contained step of a reply's handling: a step that throws (a record builder meeting a
// missing static table, a view's redraw meeting a row it cannot show) is logged with its owner
// and name, and the steps after it still run.
//
//   replyStep(u"UpdateCommand", u"harbor", data->hasOwn(u"harbor"), [&] { ... });
//
// A step that reads one key of the reply as one shape says so, and a value of another shape is
// a failure too (logged with the action, the key and what it met); the step is then not applied,
// so the model keeps what it held for that key. A list is read whole or not at all: one row of
// another shape refuses it, so the list the model holds keeps its rows:
//
//   replyStep(u"DiscoverGetHarborsCommand", {u"navigate/get_harbors", data}, u"harbors",
//             ReplyShape::Rows, true, [&] { ... });
//
// Each form answers whether the step went through (it had nothing to do, or it was applied
// without a throw), so a command can tell a reply read whole from one it could not read
// (DiscoverGetHarborsCommand keeps no such reply and tells its caller of the failure).
//
// A step that throws is reported to the hook onReplyStepFailure sets as well (the reply fuzz
// target aborts on it); there is none after each reset. A value of another shape is not: it is
// the step's answer to a reply it cannot read, not a fault of the client.
#include <exception>
#include <functional>

#include "rt/DynObject.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace game::commands::common {

bool replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply);

// What a step reads its key as: ReplyShape::Object, ..., or ReplyShape::ids(u"harbor_id").
struct ReplyShape {
    enum class Kind {
        Object,   // an object (not a list)
        Rows,     // a list whose every row is an object
        Numbers,  // a list whose every row is a Number
        Texts,    // a list whose every row is a text, or a number (read as its text)
        Number,   // a number, or a text that reads wholly as one (replyNumber)
        Count,    // a whole Number from 0 to 4294967295: a count or an id held unsigned
        Ids,      // a list whose every row names a record by its id (ids below)
    };
    Kind kind;
    // Ids: the key under which a row that is an object holds its id.
    const char16_t* idKey = nullptr;

    static const ReplyShape Object, Rows, Numbers, Texts, Number, Count;
    // A list whose every row names a record: its id (a whole number from 1 to 4294967295, or a
    // text that reads wholly as one), or an object holding such an id under idKey. A row 0, a
    // word, null, a list or an object without its id names none.
    static ReplyShape ids(const char16_t* idKey) { return {Kind::Ids, idKey}; }
};
inline const ReplyShape ReplyShape::Object{ReplyShape::Kind::Object};
inline const ReplyShape ReplyShape::Rows{ReplyShape::Kind::Rows};
inline const ReplyShape ReplyShape::Numbers{ReplyShape::Kind::Numbers};
inline const ReplyShape ReplyShape::Texts{ReplyShape::Kind::Texts};
inline const ReplyShape ReplyShape::Number{ReplyShape::Kind::Number};
inline const ReplyShape ReplyShape::Count{ReplyShape::Kind::Count};

// The reply a step reads: its action ("navigate/get_harbors") and its data.
struct ReplyOf {
    rt::String action;
    const rt::Ref<rt::DynObject>& data;
};

// The step of one key read as shape. A key the reply does not hold is the step's own affair
// (`when` says whether it runs then); a key it holds with a value of another shape (null
// included) is not applied and is logged as a failure: "[DiscoverGetHarborsCommand] step failed:
// harbors navigate/get_harbors "harbors": a list of objects expected, met an object"; a list with
// a row of another shape names the first such row ("... met a text at [1]"). The rows are
// looked at once each, and only when the key is held.
bool replyStep(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape, bool when,
               const std::function<void()>& apply);

// Whether value has the shape.
bool hasShape(const rt::Value& value, const ReplyShape& shape);
// A number as the server may write it: a finite number, or a text that reads wholly as one;
// anything else (a blank text, a truth value, a list, NaN) is NaN.
double replyNumber(const rt::Value& value);

// Told of every step that threw (owner, step name, the error), after its log line.
using ReplyStepFailure = std::function<void(const char16_t* owner, const char16_t* name, const std::exception& error)>;
void onReplyStepFailure(ReplyStepFailure hook);

}  // namespace game::commands::common
