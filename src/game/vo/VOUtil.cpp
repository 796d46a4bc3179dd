#include "game/vo/VOUtil.h"

#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game::vo {

namespace {

// What the previous row copied into an object of one class found for each of its names, by
// position: the rows of one table list the same names in the same order, so the member found
// for the previous row's i-th name is tried first for this row's i-th name, and taken when it
// carries this very name (the class tables are complete once their class is built). Names the
// class does not take are looked up every time. A few classes are remembered at once (a row
// and the rows nested in it, copied in turns), the one used longest ago making way.
struct PreviousRow {
    struct Name {
        const rt::MemberInfo* member = nullptr;  // declared and writable; null: look it up
        bool skipped = false;
    };
    const rt::ClassInfo* classInfo = nullptr;
    std::vector<const char16_t*> skip;
    std::vector<Name> names;
    std::uint64_t turn = 0;  // raised whenever the names above start over for another class
    std::uint64_t used = 0;  // when this class was last copied
};

thread_local VOUtil::RowCopied rowCopied;
thread_local VOUtil::RowRead rowRead;

constexpr std::size_t kRememberedClasses = 8;
thread_local PreviousRow previousRows[kRememberedClasses];
thread_local std::uint64_t copies = 0;

bool sameSkip(const std::vector<const char16_t*>& kept, std::initializer_list<const char16_t*> skip) {
    if (kept.size() != skip.size()) return false;
    std::size_t i = 0;
    for (const char16_t* s : skip)
        if (kept[i++] != s) return false;
    return true;
}

}  // namespace

void VOUtil::copyRowByName(rt::Object& target, const rt::Value& row, std::initializer_list<const char16_t*> skip) {
    auto o = row.as<rt::DynObject>();
    if (!o) return;
    const rt::ClassInfo& ci = target.classInfo();
    if (rowCopied) rowCopied(*o, ci, skip);
    PreviousRow* slot = nullptr;
    for (PreviousRow& p : previousRows) {
        if (p.classInfo == &ci && sameSkip(p.skip, skip)) {
            slot = &p;
            break;
        }
        if (!slot || p.used < slot->used) slot = &p;
    }
    PreviousRow& previous = *slot;
    previous.used = ++copies;
    if (previous.classInfo != &ci || !sameSkip(previous.skip, skip)) {
        previous.classInfo = &ci;
        previous.skip.assign(skip.begin(), skip.end());
        previous.names.clear();
        ++previous.turn;
    }
    // A setter may copy a nested row of another class: from then on this row looks up by name.
    const std::uint64_t turn = previous.turn;
    std::size_t i = 0;
    for (const auto& [name, value] : o->members()) {
        PreviousRow::Name found;
        const bool remembered = previous.turn == turn;
        if (remembered && previous.names.size() > i) found = previous.names[i];
        if (!found.member || name.isNull() || found.member->name.view() != name.view()) {
            // The class's own table first: a member it does not declare needs no look at skip.
            found = {};
            if (const rt::MemberInfo* m = ci.findMember(name); m && m->writable && m->set) {
                found.member = m;
                for (const char16_t* s : skip)
                    if (name == s) found.skipped = true;
            }
            if (remembered) {
                if (previous.names.size() <= i) previous.names.resize(i + 1);
                previous.names[i] = found;
            }
        }
        ++i;
        const rt::MemberInfo* m = found.member;
        if (!m || found.skipped) continue;
        try {
            m->set(target, value);
        } catch (const rt::Error&) {
            // a value of the wrong object type: the field keeps its default
        }
    }
}

void VOUtil::completeFromByName(rt::Object& target, const rt::Value& entry, const rt::Value& row) {
    auto e = entry.as<rt::Object>();
    if (!e || e.get() == &target || !e->classInfo().isA(target.classInfo())) return;
    auto o = row.as<rt::DynObject>();
    for (const rt::MemberInfo* m : target.classInfo().members()) {
        if (m->kind != rt::MemberInfo::Kind::Variable || !m->readable || !m->writable || !m->get || !m->set)
            continue;
        if (o && o->hasOwn(m->name)) continue;
        m->set(target, m->get(*e));
    }
}

void VOUtil::overlayByName(rt::Object& target, const rt::Value& entry, std::initializer_list<const char16_t*> names) {
    auto e = entry.as<rt::Object>();
    if (!e || e.get() == &target || !e->classInfo().isA(target.classInfo())) return;
    const rt::ClassInfo& ci = target.classInfo();
    for (const char16_t* name : names) {
        const rt::MemberInfo* m = ci.findMember(rt::String(name));
        if (!m || !m->get || !m->set || !m->writable) continue;
        m->set(target, m->get(*e));
    }
}

void VOUtil::onRowCopied(RowCopied listener) { rowCopied = std::move(listener); }

void VOUtil::onRowRead(RowRead listener) { rowRead = std::move(listener); }

void VOUtil::rowReadByHand(const rt::Value& row, const rt::ClassInfo& target) {
    if (!rowRead) return;
    if (auto o = row.as<rt::DynObject>()) rowRead(*o, target);
}

rt::Value VOUtil::member(const rt::Value& row, const rt::String& name) {
    auto o = row.as<rt::DynObject>();
    return o ? o->get(name) : rt::Value();
}

const rt::DynObject* VOUtil::plainObject(const rt::Value& value) {
    if (!value.isObject()) return nullptr;
    const rt::Object* o = value.asObject().get();
    if (!o) return nullptr;
    if (&typeid(*o) == &typeid(rt::DynObject)) return static_cast<const rt::DynObject*>(o);
    if (&typeid(*o) == &typeid(rt::Array)) return nullptr;
    return dynamic_cast<const rt::DynObject*>(o);
}

namespace {

// The index of a name that is one ("0", "12"; not "01", "-1" or "1.0"), or -1.
double indexOf(const rt::String& name) {
    const std::u16string_view text = name.view();
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == u'0')) return -1;
    double index = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return -1;
        index = index * 10 + (c - u'0');
    }
    return index;
}

}  // namespace

rt::Ref<rt::Array> VOUtil::listAsWritten(const rt::Value& value) {
    if (auto list = value.as<rt::Array>()) return list;
    const rt::DynObject* object = plainObject(value);
    if (!object) return nullptr;
    const auto& members = object->members();
    std::vector<std::pair<double, const rt::Value*>> rows;
    rows.reserve(members.size());
    for (const auto& [name, row] : members) {
        const double index = indexOf(name);
        if (index < 0) return nullptr;
        rows.emplace_back(index, &row);
    }
    std::ranges::sort(rows, {}, &std::pair<double, const rt::Value*>::first);
    auto list = rt::make<rt::Array>();
    list->items().reserve(rows.size());
    for (const auto& row : rows) list->push(*row.second);
    return list;
}

rt::Value VOUtil::member(const rt::Value& row, const char16_t* name) {
    if (!name) return member(row, rt::String());
    const rt::DynObject* o = plainObject(row);
    const rt::Value* v = o ? o->peek(name) : nullptr;
    return v ? *v : rt::Value();
}

bool VOUtil::holds(const rt::Value& row, const char16_t* name) {
    if (!name) return false;
    const rt::DynObject* o = plainObject(row);
    return o && o->peek(name);
}

rt::Ref<rt::Array> VOUtil::listMember(const rt::Value& row, const char16_t* name, const char16_t* owner, bool asWritten) {
    const rt::DynObject* o = name ? plainObject(row) : nullptr;
    const rt::Value* v = o ? o->peek(name) : nullptr;
    if (!v) return name ? nullptr : listMember(row, rt::String(), owner);
    if (auto list = asWritten ? listAsWritten(*v) : v->as<rt::Array>()) return list;
    utils::Log::print(owner, rt::String(u"\"") + name + u"\" is not a list");
    return rt::make<rt::Array>();
}

rt::Ref<rt::Array> VOUtil::listMember(const rt::Value& row, const rt::String& name, const char16_t* owner) {
    auto o = row.as<rt::DynObject>();
    if (!o || !o->hasOwn(name)) return nullptr;
    if (auto list = o->get(name).as<rt::Array>()) return list;
    utils::Log::print(owner, rt::String(u"\"") + name + u"\" is not a list");
    return rt::make<rt::Array>();
}

}  // namespace game::vo
