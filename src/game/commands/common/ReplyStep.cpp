#include "game/commands/common/ReplyStep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace game::commands::common {

namespace {

struct Hook : rt::Object {
    ReplyStepFailure onFailure;
};

Hook& hook() { return *rt::Singletons::instance<Hook>([] { return rt::make<Hook>(); }); }

using Kind = ReplyShape::Kind;

rt::String quoted(const char16_t* key) { return rt::String(u"\"") + key + u"\""; }

rt::String expected(const ReplyShape& shape) {
    const auto with = [&](const char16_t* whose) {
        if (!shape.record || !shape.record->key) return rt::String(u"");
        const rt::String named = rt::String(whose) + quoted(shape.record->key);
        return shape.record->orKey ? named + u" or " + quoted(shape.record->orKey) : named;
    };
    switch (shape.kind) {
        case Kind::Object: return u"an object" + with(u" with its ");
        case Kind::Rows: return u"a list of objects" + with(u" with their ");
        case Kind::Numbers: return u"a list of numbers";
        case Kind::Texts: return u"a list of texts and numbers";
        case Kind::Number: return u"a number";
        case Kind::Count: return u"a whole number from 0 to " + rt::toString(rt::Value(shape.max));
        case Kind::Counts: return u"a list of whole numbers from 0 to " + rt::toString(rt::Value(shape.max));
        case Kind::Flag: return u"a truth value or a whole number from 0";
        case Kind::Ids: return u"a list of ids, or of objects with their " + quoted(shape.idKey);
    }
    return u"a value";
}

// What a reply value is, as a failure names it.
const char16_t* kindOf(const rt::Value& value) {
    if (value.isNull()) return u"null";
    if (value.isBoolean()) return u"a truth value";
    if (value.isNumber()) return u"a number";
    if (value.isString()) return value.asString().isEmpty() ? u"an empty text" : u"a text";
    if (value.as<rt::Array>()) return u"a list";
    if (value.as<rt::DynObject>()) return u"an object";
    return u"another value";
}

// A number names itself: "the number -1".
rt::String describe(const rt::Value& value) {
    return value.isNumber() ? rt::String(u"the number ") + rt::toString(value) : rt::String(kindOf(value));
}

// The list a value holds, without a copy of its reference (a decoded reply's lists are of exactly
// this class, told without a search of the class hierarchy); its objects: VOUtil::plainObject.
const rt::Array* listIn(const rt::Value& value) {
    const rt::Object* o = value.isObject() ? value.asObject().get() : nullptr;
    if (o && &typeid(*o) == &typeid(rt::Array)) return static_cast<const rt::Array*>(o);
    return dynamic_cast<const rt::Array*>(o);
}

bool isObject(const rt::Value& value) { return vo::VOUtil::plainObject(value) != nullptr; }
bool isEmptyList(const rt::Value& value) {
    const rt::Array* list = listIn(value);
    return list && list->length() == 0;
}

bool isWhole(double n, double max) { return n >= 0 && n <= max && n == std::floor(n); }
bool isCount(const rt::Value& value, double max) { return isWhole(replyNumber(value), max); }

// A record's id: a count from 1, as a number or a text.
bool isId(const rt::Value& value) { return isCount(value, std::numeric_limits<std::uint32_t>::max()) && replyNumber(value) >= 1; }

// A text of spaces alone (or none).
bool isBlank(const rt::Value& value) {
    if (!value.isString()) return false;
    const std::u16string_view text = value.asString().view();
    return std::ranges::all_of(text, [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

bool isName(const rt::Value& value, ReplyRecord::Naming naming) {
    if (naming == ReplyRecord::Naming::Id) return isId(value);
    if (value.isNumber()) return std::isfinite(value.asNumber());
    return value.isString() && !isBlank(value);
}

// The kind a value object declares a field of, as a record's field is checked against it
// (ReplyRecord): a number, a text or a truth value, or anything (a field it does not declare, an
// accessor, a read-only or a class-typed field); or a record of the record's own (its member).
struct Declared {
    enum class Kind { Any, Number, TextOrFlag, Member };
    Kind kind = Kind::Any;
    std::size_t member = 0;  // Member: its index in the record's members
    bool field = false;      // a field of the value object (a variable it declares) or a member
};

Declared declaredKind(const ReplyRecord& record, const rt::String& field) {
    for (std::size_t i = 0; i < record.members.size(); ++i)
        if (field == record.members[i].key) return {Declared::Kind::Member, i, true};
    // A key its maker reads into a field of another name is of that field's kind.
    const auto read = std::ranges::find_if(record.fields, [&](const ReplyField& f) { return field == f.key; });
    if (read != record.fields.end() && !read->as) return {Declared::Kind::Any, 0, true};
    if (!record.of || (read == record.fields.end() && record.onlyFields)) return {};
    const rt::String as = read != record.fields.end() ? rt::String(read->as) : field;
    const rt::MemberInfo* member = record.of().findMember(as);
    if (!member || member->kind != rt::MemberInfo::Kind::Variable) return {};
    if (!member->writable || member->classOf_) return {Declared::Kind::Any, 0, true};
    const rt::String& type = member->primitiveType_;
    if (type == u"int" || type == u"uint" || type == u"Number") return {Declared::Kind::Number, 0, true};
    if (type == u"String" || type == u"Boolean") return {Declared::Kind::TextOrFlag, 0, true};
    return {Declared::Kind::Any, 0, true};
}

// Whether a field's value is of the kind its value object declares it.
bool fitsDeclared(const rt::Value& value, Declared kind) {
    if (value.isNullish()) return true;
    switch (kind.kind) {
        case Declared::Kind::Number: return value.isBoolean() || isBlank(value) || std::isfinite(replyNumber(value));
        case Declared::Kind::TextOrFlag: return !value.as<rt::Object>();
        case Declared::Kind::Any:
        case Declared::Kind::Member: break;
    }
    return true;
}

// The kinds the rows of one list found for their fields, by place: the rows of a list give the
// same fields in the same order (a decoded reply's rows share their names' texts), so the kind
// found for the previous row's i-th field is taken for this row's i-th field when it bears the
// same name; any other name is looked up in the record. The records a record holds keep kinds
// of their own, one per member, across the rows.
class DeclaredKinds {
public:
    Declared of(const ReplyRecord& record, const rt::String& field, std::size_t place) {
        if (&record != record_) {
            record_ = &record;
            byPlace_.clear();
            members_.clear();
        }
        if (place < byPlace_.size()) {
            const auto& [name, kind] = byPlace_[place];
            if (name.data() == field.data() || name == field) return kind;
        } else {
            byPlace_.resize(place + 1);
        }
        const Declared kind = declaredKind(record, field);
        byPlace_[place] = {field, kind};
        return kind;
    }
    // The kinds of the records of the member of that index.
    DeclaredKinds& member(std::size_t index) {
        if (members_.size() <= index) members_.resize(index + 1);
        if (!members_[index]) members_[index] = std::make_unique<DeclaredKinds>();
        return *members_[index];
    }

private:
    const ReplyRecord* record_ = nullptr;
    std::vector<std::pair<rt::String, Declared>> byPlace_;
    std::vector<std::unique_ptr<DeclaredKinds>> members_;
};

// Why a record's member value is not of its shape: what it is instead, and for a list the row
// that is not ("[2]"), so that a failure names each list's own row: "\"spaces\"[2] as a number".
struct Stray {
    rt::String at;
    rt::String what;
};
Stray strayMember(const rt::Value& value, const ReplyShape& shape, DeclaredKinds& kinds);

// What keeps object from being the record ("an object without its \"uid\"", "\"level\" as a
// list", "\"base\" as a text"); a null text when it is one. The kinds of the fields are looked up
// through kinds.
rt::String strayField(const rt::DynObject& object, const ReplyRecord& record, DeclaredKinds& kinds) {
    if (record.key) {
        const rt::Value* name = object.peek(record.key);
        if (record.orKey) {
            // Named by its key unless that is missing, null or the empty text (any other text
            // names it), else by the other field, an id.
            const bool none = !name || name->isNullish() || (name->isString() && name->asString().isEmpty());
            if (!none && !name->isString() && !isName(*name, record.naming)) return quoted(record.key) + u" as " + describe(*name);
            if (none) {
                const rt::Value* other = object.peek(record.orKey);
                if (!other || other->isUndefined())
                    return u"an object without its " + quoted(record.key) + u" or " + quoted(record.orKey);
                if (!isId(*other)) return quoted(record.orKey) + u" as " + describe(*other);
            }
        } else if (!name || name->isUndefined()) {
            return u"an object without its " + quoted(record.key);
        } else if (!isName(*name, record.naming)) {
            return quoted(record.key) + u" as " + describe(*name);
        }
    }
    if (!record.of && record.members.empty() && record.fields.empty()) return {};
    std::size_t place = 0;
    bool gave = false;
    for (const auto& [field, value] : object.members()) {
        const Declared kind = kinds.of(record, field, place++);
        gave = gave || kind.field;
        if (kind.kind == Declared::Kind::Member) {
            const ReplyShape& shape = record.members[kind.member].shape;
            if (const Stray stray = strayMember(value, shape, kinds.member(kind.member)); !stray.what.isNull())
                return u"\"" + field + u"\"" + stray.at + (stray.what.view().front() == u'"' ? u" with " : u" as ") + stray.what;
        } else if (!fitsDeclared(value, kind)) {
            return u"\"" + field + u"\" as " + kindOf(value);
        }
    }
    if (record.givesAField && !gave && !(record.emptyIsOne && object.members().empty())) return u"an object of none of its fields";
    return {};
}

rt::String strayField(const rt::DynObject& object, const ReplyRecord& record) {
    DeclaredKinds kinds;
    return strayField(object, record, kinds);
}

// Why one row of a list shape is none of its rows; a null text when it is one. The rows of one
// list share kinds.
rt::String strayRow(const rt::Value& row, const ReplyShape& list, DeclaredKinds& kinds) {
    switch (list.kind) {
        case Kind::Rows: {
            const rt::DynObject* object = vo::VOUtil::plainObject(row);
            if (!object) return kindOf(row);
            return list.record ? strayField(*object, *list.record, kinds) : rt::String();
        }
        case Kind::Numbers: return std::isfinite(replyNumber(row)) ? rt::String() : rt::String(kindOf(row));
        case Kind::Counts: return isCount(row, list.max) ? rt::String() : describe(row);
        case Kind::Texts:
            return row.isString() || (row.isNumber() && std::isfinite(row.asNumber())) ? rt::String() : rt::String(kindOf(row));
        case Kind::Ids: {
            const bool named = isObject(row) ? isId(row.as<rt::DynObject>()->get(list.idKey)) : isId(row);
            return named ? rt::String() : describe(row);
        }
        default: return kindOf(row);
    }
}

// Why a record's member value is not of its shape, as the value object's maker reads it (null:
// none; an empty list: an empty object; a list as a server writes one, an object keyed by index
// included); a null what when it is. Its records' kinds are looked up through kinds.
Stray strayMember(const rt::Value& value, const ReplyShape& shape, DeclaredKinds& kinds) {
    if (value.isNullish()) return {};
    if (shape.kind == Kind::Object) {
        const rt::DynObject* object = vo::VOUtil::plainObject(value);
        if (!object) return {{}, isEmptyList(value) || shape.otherIsNone ? rt::String() : rt::String(kindOf(value))};
        return {{}, shape.record ? strayField(*object, *shape.record, kinds) : rt::String()};
    }
    rt::Ref<rt::Array> written;
    const rt::Array* list = listIn(value);
    if (!list && (written = vo::VOUtil::listAsWritten(value))) list = written.get();
    if (!list) return {{}, shape.otherIsNone ? rt::String() : rt::String(kindOf(value))};
    const auto& rows = list->items();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rt::String stray = strayRow(rows[i], shape, kinds); !stray.isNull())
            return {u"[" + rt::toString(rt::Value(double(i))) + u"]", std::move(stray)};
    return {};
}

// A row that is empty: null, false, 0, "", {} or [].
bool isEmptyRow(const rt::Value& row) {
    if (row.isNullish()) return true;
    if (row.isBoolean()) return !row.asBoolean();
    if (row.isNumber()) return row.asNumber() == 0;
    if (row.isString()) return row.asString().isEmpty();
    if (isEmptyList(row)) return true;
    const rt::DynObject* object = vo::VOUtil::plainObject(row);
    return object && object->members().empty();
}

ShapeRead refused(rt::String met) { return {false, rt::Value(), std::move(met)}; }
ShapeRead accepted(rt::Value value) { return {true, std::move(value), rt::String()}; }

ShapeRead readList(const rt::Value& value, const ReplyShape& shape) {
    if (value.isNull() && shape.nullIsEmpty) return accepted(rt::Value(rt::make<rt::Array>()));
    const auto list = vo::VOUtil::listAsWritten(value);
    if (!list) return shape.otherIsNone ? accepted(rt::Value(rt::make<rt::Array>())) : refused(kindOf(value));
    const auto& rows = list->items();
    // A list of numbers is read as numbers: a row written as text becomes its number.
    const bool numbers = shape.kind == Kind::Numbers || shape.kind == Kind::Counts;
    rt::Ref<rt::Array> read = list;
    DeclaredKinds kinds;
    if (shape.skipsEmpty && std::ranges::any_of(rows, isEmptyRow)) {
        read = rt::make<rt::Array>();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (isEmptyRow(rows[i])) continue;
            if (const rt::String stray = strayRow(rows[i], shape, kinds); !stray.isNull())
                return refused(stray + u" at [" + rt::toString(rt::Value(double(i))) + u"]");
            read->push(rows[i]);
        }
        return accepted(rt::Value(read));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const rt::String stray = strayRow(rows[i], shape, kinds); !stray.isNull())
            return refused(stray + u" at [" + rt::toString(rt::Value(double(i))) + u"]");
        if (numbers && !rows[i].isNumber()) {
            if (read == list) {
                read = rt::make<rt::Array>();
                read->items() = rows;
            }
            read->items()[i] = rt::Value(replyNumber(rows[i]));
        }
    }
    return accepted(rt::Value(read));
}

}  // namespace

bool replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply) {
    if (!when) return true;
    try {
        apply();
        return true;
    } catch (const std::exception& e) {
        utils::Log::print(owner, u"step failed:", name, e);
        if (const auto& report = hook().onFailure) report(owner, name, e);
        return false;
    }
}

bool replyStep(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape, bool when,
               const std::function<void(const rt::Value&)>& apply) {
    if (!when) return true;
    rt::Value value;
    if (reply.data && reply.data->hasOwn(key)) {
        ShapeRead read = readShape(reply.data->get(key), shape);
        if (!read.read) {
            utils::Log::print(owner, u"step failed:", key,
                              reply.action + u" \"" + key + u"\": " + expected(shape) + u" expected, met " + read.met);
            return false;
        }
        value = std::move(read.value);
    }
    return replyStep(owner, key, true, [&] { apply(value); });
}

ShapeRead readShape(const rt::Value& value, const ReplyShape& shape) {
    switch (shape.kind) {
        case Kind::Object: {
            // A server's empty map may come as an empty list.
            const bool empty = isEmptyList(value);
            if (!empty && !isObject(value)) return refused(kindOf(value));
            const rt::Value object = empty ? rt::Value(rt::make<rt::DynObject>()) : value;
            if (shape.record)
                if (const rt::String stray = strayField(*object.as<rt::DynObject>(), *shape.record); !stray.isNull())
                    return refused(empty ? rt::String(u"an empty list") : stray);
            return accepted(object);
        }
        case Kind::Rows:
        case Kind::Numbers:
        case Kind::Texts:
        case Kind::Counts:
        case Kind::Ids: return readList(value, shape);
        case Kind::Number: {
            const double n = replyNumber(value);
            return std::isfinite(n) ? accepted(rt::Value(n)) : refused(kindOf(value));
        }
        case Kind::Count:
            return isCount(value, shape.max) ? accepted(rt::Value(replyNumber(value))) : refused(describe(value));
        case Kind::Flag:
            if (value.isBoolean()) return accepted(rt::Value(value.asBoolean() ? 1.0 : 0.0));
            return isCount(value, std::numeric_limits<std::uint32_t>::max()) ? accepted(rt::Value(replyNumber(value)))
                                                                             : refused(describe(value));
    }
    return refused(kindOf(value));
}

bool hasShape(const rt::Value& value, const ReplyShape& shape) { return readShape(value, shape).read; }

double replyNumber(const rt::Value& value) {
    if (value.isNumber()) return value.asNumber();
    if (!value.isString()) return std::numeric_limits<double>::quiet_NaN();
    // A text without a digit is blank or a word, never a number, though rt::toNumber reads a
    // blank as 0.
    const std::u16string_view text = value.asString().view();
    const bool digits = std::ranges::any_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    return digits ? rt::toNumber(value.asString()) : std::numeric_limits<double>::quiet_NaN();
}

void onReplyStepFailure(ReplyStepFailure onFailure) { hook().onFailure = std::move(onFailure); }

}  // namespace game::commands::common
