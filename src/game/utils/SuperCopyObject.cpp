/*
 * Copies properties between objects along one of two routes. For two native classes without
 * dynamic members, stepsFor supplies a cached list of member pairs; otherwise names are gathered
 * and resolved through reflection on each call. Both routes pass values through getClone, which
 * calls copyToNewObject again for plain objects, so nested value objects are copied in depth.
 * Errors are caught per property, so one failure leaves the others copied.
 */
#include "game/utils/SuperCopyObject.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "game/utils/IHashMap.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/XML.h"

namespace game::utils {

RT_DEFINE_CLASS(SuperCopyObject, "game.utils.SuperCopyObject") {}

SuperCopyObject::SuperCopyObject(Token) {}

namespace {

// a.toLowerCase() < b.toLowerCase(), without making the texts while both are plain ASCII.
bool lessIgnoringCase(const rt::String& a, const rt::String& b) {
    const std::u16string_view x = a.view(), y = b.view();
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // The ASCII folding above does not hold beyond code 127, so the first such character hands
        // the whole comparison to toLowerCase. "Name" and "name" compare as equal either way.
        if (x[i] >= 128 || y[i] >= 128) return a.toLowerCase() < b.toLowerCase();
        if (lower(x[i]) != lower(y[i])) return lower(x[i]) < lower(y[i]);
    }
    return x.size() < y.size();
}

std::vector<rt::String> propertyNames(const rt::Object& o) {
    std::vector<rt::String> names;
    for (const rt::MemberInfo* m : o.classInfo().members())
        if (m->readable) names.push_back(m->name);
    if (const rt::DynObject* dyn = o.dynamicMembers())
        for (const auto& [name, value] : dyn->members()) names.push_back(name);
    // Being stable, the sort keeps names that differ only in case in the order gathered: class
    // members first, then dynamic ones.
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

// The target has a property of that name of its own that can be written: a writable member, or
// one of its dynamic members.
bool takes(const rt::Object& o, const rt::String& name) {
    const rt::MemberInfo* m = o.classInfo().findMember(name);
    // A visible member decides alone, even when it is read-only. A hidden one is passed over, and
    // the name can still match a dynamic member.
    if (m && !m->hidden) return m->writable && m->set;
    const rt::DynObject* dyn = o.dynamicMembers();
    return dyn && dyn->hasOwn(name);
}

}  // namespace

std::size_t SuperCopyObject::ClassesHash::operator()(const Classes& c) const noexcept {
    return std::hash<const void*>()(c.first) * 31 + std::hash<const void*>()(c.second);
}

const std::vector<SuperCopyObject::Step>* SuperCopyObject::stepsFor(const rt::Object& from, const rt::Object& to) {
    const rt::ClassInfo& fromClass = from.classInfo();
    const rt::ClassInfo& toClass = to.classInfo();
    // Dynamic members can differ between two objects of one class, so a list cached per class pair
    // would not fit them.
    if (from.dynamicMembers() || to.dynamicMembers() || !fromClass.hasNativeType() || !toClass.hasNativeType())
        return nullptr;
    // A pair without any matching names is cached too, as an empty list, and is not worked out
    // again.
    auto [at, added] = steps_.try_emplace(Classes{&fromClass, &toClass});
    if (added) {
        // What the copy by name below does with these classes: a name the target cannot write is
        // skipped, one the source cannot read would throw (and be skipped).
        for (const rt::String& name : propertyNames(from)) {
            if (!takes(to, name)) continue;
            const rt::MemberInfo* read = fromClass.findMember(name);
            if (!read || !read->readable || !read->get) continue;
            at->second.push_back(Step{read, toClass.findMember(name)});
        }
    }
    // The pointer must outlive later insertions: getClone can re-enter stepsFor and add pairs
    // while the caller is still looping over this list. unordered_map keeps its elements in place
    // when it rehashes; a container that moves them would break that loop.
    return &at->second;
}

rt::Ref<rt::Object> SuperCopyObject::copyToNewObject(const rt::Ref<rt::Object>& src,
                                                     const rt::Ref<rt::Object>& target) {
    const rt::Object& from = *src;
    rt::Object& to = *target;
    if (const std::vector<Step>* steps = stepsFor(from, to)) {
        for (const Step& step : *steps) {
            try {
                rt::Value v = step.read->get(from);
                // A null source value leaves the target's current value, such as a constructor
                // default, in place.
                if (v.isNullish()) continue;
                step.write->set(to, getClone(v));
            } catch (const rt::Error&) {
                // one property that cannot be handled is skipped
            }
        }
        return target;
    }
    for (const rt::String& name : propertyNames(from)) {
        try {
            if (!takes(to, name)) continue;  // read-only or missing: skipped before reading
            rt::Value v = rt::getProperty(from, name);
            if (v.isNullish()) continue;
            rt::setProperty(to, name, getClone(v));
        } catch (const rt::Error&) {
            // one property that cannot be handled is skipped
        }
    }
    return target;
}

rt::Value SuperCopyObject::getClone(const rt::Value& value) {
    if (value.isBoolean() || value.isNumber() || value.isString()) return value;
    if (!value.isObject()) rt::throwNullReference();
    const rt::Ref<rt::Object>& src = value.asObject();
    // The special types must be tested before the generic path at the end, which would create an
    // instance by class name and copy its properties instead of using the type's own way of
    // copying.
    if (auto xml = rt::as<rt::XML>(src)) return rt::Value(xml->copy());
    if (auto date = rt::as<rt::Date>(src)) return rt::Value(rt::make<rt::Date>(date->getTime()));
    if (auto list = rt::as<rt::Array>(src)) {
        // Undefined places are dropped, not kept as gaps: 1, undefined, 3 becomes 1, 3, so later
        // items move to lower indexes.
        auto out = rt::make<rt::Array>();
        for (const rt::Value& item : list->items())
            if (!item.isUndefined()) out->push(getClone(item));
        return rt::Value(out);
    }
    if (auto map = value.as<IHashMap>()) return rt::Value(map->clone());
    rt::Ref<rt::Object> made = rt::ClassRegistry::create(src->classInfo().name());
    // No instance could be made without constructor arguments. The error reaches the copy loop
    // that asked for the clone, which skips that one property; inside a list it costs the whole
    // list.
    if (!made)
        throw rt::ArgumentError(u"Error #1063: Argument count mismatch on " + src->classInfo().qualifiedName() +
                                u"(). Expected 1, got 0.", 1063);
    copyToNewObject(src, made);
    return rt::Value(made);
}

}  // namespace game::utils
