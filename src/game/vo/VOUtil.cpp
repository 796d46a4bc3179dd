#include "game/vo/VOUtil.h"

#include "game/utils/debug/Debug.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace game::vo {

void VOUtil::copyRowByName(rt::Object& target, const rt::Value& row, std::initializer_list<const char16_t*> skip) {
    auto o = row.as<rt::DynObject>();
    if (!o) return;
    const rt::ClassInfo& ci = target.classInfo();
    for (const auto& [name, value] : o->members()) {
        // The class's own table first: a member it does not declare needs no look at skip.
        const rt::MemberInfo* m = ci.findMember(name);
        if (!m || !m->writable || !m->set) continue;
        bool skipped = false;
        for (const char16_t* s : skip)
            if (name == s) skipped = true;
        if (skipped) continue;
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

rt::Value VOUtil::member(const rt::Value& row, const rt::String& name) {
    auto o = row.as<rt::DynObject>();
    return o ? o->get(name) : rt::Value();
}

rt::Value VOUtil::member(const rt::Value& row, const char16_t* name) {
    if (!name) return member(row, rt::String());
    const auto* o = row.isObject() ? dynamic_cast<const rt::DynObject*>(row.asObject().get()) : nullptr;
    const rt::Value* v = o ? o->peek(name) : nullptr;
    return v ? *v : rt::Value();
}

rt::Ref<rt::Array> VOUtil::listMember(const rt::Value& row, const rt::String& name, const char16_t* owner) {
    auto o = row.as<rt::DynObject>();
    if (!o || !o->hasOwn(name)) return nullptr;
    if (auto list = o->get(name).as<rt::Array>()) return list;
    utils::debug::Debug::trace(rt::String(owner) + u": \"" + name + u"\" is not a list");
    return rt::make<rt::Array>();
}

}  // namespace game::vo
