#pragma once
// One contained step of a reply's handling: a step that throws (a record builder meeting a
// missing static table, a view's redraw meeting a row it cannot show) is logged with its owner
// and name, and the steps after it still run.
//
//   replyStep(u"UpdateCommand", u"harbor", data->hasOwn(u"harbor"), [&] { ... });
//
// A step that reads one key of the reply as one shape says so, and is handed the value as that
// shape reads it (readShape: the forms a server writes for it); a value of another shape is a
// failure too (logged with the action, the key and what it met), and the step is then not
// applied, so the model keeps what it held for that key. A list is read whole or not at all: one
// row of another shape refuses it, so the list the model holds keeps its rows:
//
//   replyStep(u"DiscoverGetHarborsCommand", {u"navigate/get_harbors", data}, u"harbors",
//             ReplyShape::records(HARBOUR), true, [&](const rt::Value& harbors) { ... });
//
// Each form answers whether the step went through (it had nothing to do, or it was applied
// without a throw), so a command can tell a reply read whole from one it could not read
// (DiscoverGetHarborsCommand keeps no such reply and tells its caller of the failure).
//
// A step that throws is reported to the hook onReplyStepFailure sets as well (the reply fuzz
// target aborts on it); there is none after each reset. A value of another shape is not: it is
// the step's answer to a reply it cannot read, not a fault of the client.
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <span>

#include "rt/DynObject.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace rt {
class ClassInfo;
}

namespace game::commands::common {

bool replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply);

struct ReplyRecord;

// What a step reads its key as: ReplyShape::Object, ..., or ReplyShape::ids(u"harbor_id"). Each
// reads the forms a server writes for its shape (readShape):
//   - an object: also [] (a server's empty map written as an empty list);
//   - a list: also {} (an empty list written as a map), and an object keyed by index ({"0": row,
//     "2": row}, a sparse list), read as the list of its rows in index order;
//   - a number or an id: also a text that reads wholly as one (read as the number).
struct ReplyShape {
    enum class Kind {
        Object,   // an object (not a list); of a record's fields when record is set
        Rows,     // a list whose every row is an object; every row a record when record is set
        Numbers,  // a list whose every row is a Number (read as numbers)
        Texts,    // a list whose every row is a text, or a number (read as its text)
        Number,   // a number, or a text that reads wholly as one (replyNumber)
        Count,    // a whole Number from 0 to max: a count, or an id the model holds in that range
        Counts,   // a list whose every row is a Count (read as numbers)
        Flag,     // a Count, or a truth value read as 1 (true) or 0
        Ids,      // a list whose every row names a record by its id (ids below)
    };
    Kind kind;
    // Ids: the key under which a row that is an object holds its id.
    const char16_t* idKey = nullptr;
    // Object, Rows: the record each object is, if any.
    const ReplyRecord* record = nullptr;
    // Count, Counts: the largest count.
    double max = std::numeric_limits<std::uint32_t>::max();
    // A list shape: null is read as no list, an empty one.
    bool nullIsEmpty = false;
    // A list shape: any value that is no list (a text, a number, an object of other words) is
    // read as none, where the value object's maker takes such a value for no list; a record's
    // member of the object shape: any value that is no object is none.
    bool otherIsNone = false;
    // A list of rows: an empty row (null, false, 0, "", {} or []) is skipped, where the value
    // object's maker skips it; the list read holds the other rows.
    bool skipsEmpty = false;

    static const ReplyShape Object, Rows, Numbers, Texts, Number, Count, Flag;
    // A list whose every row names a record: its id (a whole number from 1 to 4294967295, or a
    // text that reads wholly as one), or an object holding such an id under idKey. A row 0, a
    // word, null, a list or an object without its id names none.
    static ReplyShape ids(const char16_t* idKey) { return {Kind::Ids, idKey}; }
    // An object that is the record; a list whose every row is one.
    static constexpr ReplyShape of(const ReplyRecord& record) { return {Kind::Object, nullptr, &record}; }
    static constexpr ReplyShape rowsOf(const ReplyRecord& record) { return {Kind::Rows, nullptr, &record}; }
    // A count from 0 to max (an id the model keeps in a signed field: INT32_MAX), and a list of them.
    static ReplyShape count(double max) { return {Kind::Count, nullptr, nullptr, max}; }
    static ReplyShape counts(double max) { return {Kind::Counts, nullptr, nullptr, max}; }
    // The same shape, reading null as no list (where the reader takes no list as none).
    constexpr ReplyShape orNone() const {
        ReplyShape shape = *this;
        shape.nullIsEmpty = true;
        return shape;
    }
    // The same shape, skipping empty rows.
    constexpr ReplyShape withoutEmptyRows() const {
        ReplyShape shape = *this;
        shape.skipsEmpty = true;
        return shape;
    }
    // The same shape, reading any value that is no list as none (null included).
    constexpr ReplyShape orAnyNone() const {
        ReplyShape shape = *this;
        shape.nullIsEmpty = true;
        shape.otherIsNone = true;
        return shape;
    }
};
inline const ReplyShape ReplyShape::Object{ReplyShape::Kind::Object};
inline const ReplyShape ReplyShape::Rows{ReplyShape::Kind::Rows};
inline const ReplyShape ReplyShape::Numbers{ReplyShape::Kind::Numbers};
inline const ReplyShape ReplyShape::Texts{ReplyShape::Kind::Texts};
inline const ReplyShape ReplyShape::Number{ReplyShape::Kind::Number};
inline const ReplyShape ReplyShape::Count{ReplyShape::Kind::Count};
inline const ReplyShape ReplyShape::Flag{ReplyShape::Kind::Flag};

// A field of a record holding a record of its own, or a list of them, and its shape.
struct ReplyMember {
    const char16_t* key;
    ReplyShape shape;
};

// A reply key that the value object's maker reads into a field of another name (an achievement
// rank's "seconds" into its completion time), checked as that field; or, with no field, a key
// the maker reads whatever it holds (a war harbour's "harbor_id", 0 when it is no number).
struct ReplyField {
    const char16_t* key;
    const char16_t* as = nullptr;
};

// What makes an object a record that a step builds a model object of (a role, a harbour, a
// ship, a row of a list): the field naming it, and the value object made of it. A record holds
// its naming field, and every field it gives that the value object declares as a number, a
// text or a truth value is of that kind (a number: a Number, a text that reads wholly as one,
// a blank text, a truth value or null; a text or a truth value: anything but a list or an
// object). An object without its naming field (an empty one, one of other words) names no
// record.
//
// A record may hold records of its own (a ship its base, cabins, worn items, blessings, captain
// and spirit state): each such field it gives is of its member's shape as the value object's
// maker reads it, so a record is refused for a junk one: "\"base\" as a text", "\"spaces\"[0] as
// a number" (its first cabin is a number), "\"spaces\"[1] with \"category\" as an object" (its
// second cabin's category). A member's null is none; its list is a list as a server writes one
// (an object keyed by index, {} for an empty one), and an empty list stands for an empty object.
// A nested record is often named by no field.
struct ReplyRecord {
    enum class Naming {
        Id,    // a whole number from 1 to 4294967295, or a text that reads wholly as one
        Text,  // a text that is not blank, or a number (read as its text)
    };
    // The naming field; none for a record named by no field (an object of its value object's
    // fields, such as a ship's base).
    const char16_t* key;
    Naming naming;
    // The value object's class (RoleVO::staticClassInfo); none: the naming field alone.
    const rt::ClassInfo& (*of)() = nullptr;
    // The records held in its own fields.
    std::span<const ReplyMember> members = {};
    // A record named by no field that a reply gives whole (a declaration state, a harbour's
    // economy; not a ship's base): an object giving none of the value object's fields (an empty
    // one, one of other words) is none of it, as an object without its naming field is none of a
    // named record.
    bool givesAField = false;
    // The field naming the record when its naming field is none or an empty text: an owned
    // guild battle prop is named by "role_item_id", else by its "item_id" (an id).
    const char16_t* orKey = nullptr;
    // With givesAField: an empty object ({} or []) is still the record, of its defaults, where
    // its maker names that form (a blessing of an empty object); one of other words is not.
    bool emptyIsOne = false;
    // The reply keys its maker reads into fields of other names, or whatever they hold.
    std::span<const ReplyField> fields = {};
    // Its maker reads only the keys of fields and members: the value object's other fields (a
    // profession's inherited task fields) are not checked and give none of it.
    bool onlyFields = false;
};

// The reply a step reads: its action ("navigate/get_harbors") and its data.
struct ReplyOf {
    rt::String action;
    const rt::Ref<rt::DynObject>& data;
};

// The step of one key read as shape, handed the value as the shape reads it. A key the reply
// does not hold is the step's own affair (`when` says whether it runs then; it is handed
// undefined); a key it holds with a value of another shape (null included, unless the shape
// reads it as no list) is not applied and is logged as a failure: "[DiscoverGetHarborsCommand]
// step failed: harbors navigate/get_harbors "harbors": a list of objects expected, met a text";
// a list with a row of another shape names the first such row ("... met a text at [1]"), a
// record without its naming field or with a field of another kind names it ("... met an object
// without its \"uid\"", "... met \"title\" as a list at [2]"). The rows are looked at once each,
// and only when the key is held.
bool replyStep(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape, bool when,
               const std::function<void(const rt::Value&)>& apply);

// A value as a shape reads it: `value` is what the step works on (a list for a list written as
// an object, a number for a number written as text), valid when `read`; else `met` says what
// the value was instead ("an object", "a text at [1]").
struct ShapeRead {
    bool read = false;
    rt::Value value;
    rt::String met;
};
ShapeRead readShape(const rt::Value& value, const ReplyShape& shape);
// Whether value is read by the shape.
bool hasShape(const rt::Value& value, const ReplyShape& shape);
// A number as the server may write it: a finite number, or a text that reads wholly as one;
// anything else (a blank text, a truth value, a list, NaN) is NaN.
double replyNumber(const rt::Value& value);

// Told of every step that threw (owner, step name, the error), after its log line.
using ReplyStepFailure = std::function<void(const char16_t* owner, const char16_t* name, const std::exception& error)>;
void onReplyStepFailure(ReplyStepFailure hook);

}  // namespace game::commands::common
