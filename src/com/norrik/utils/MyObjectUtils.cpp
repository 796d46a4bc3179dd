/*
 * Describes a value by recursion: getObjectString sets the depth limit and starts
 * getObjectStringInside at level 0, which picks a lister by class name. The lister writes simple
 * members in place and goes back to getObjectStringInside, one level deeper, for the others. A
 * path of the objects being listed stops cycles. Limit and path are static and shared between
 * calls, so descriptions must not run on several threads at once. The request text uses the same
 * test for simple members but never descends.
 */
#include "com/norrik/utils/MyObjectUtils.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace com::norrik::utils {

// Depth limit of the description in progress; each getObjectString call overwrites it, and the
// recursion reads it instead of passing it down.
std::uint32_t MyObjectUtils::_maxLevel = 1;

namespace {

// A value that converts to false, such as null, counts as simple whatever its type, so it is
// written in place and never descended into.
bool isSimple(const rt::String& typeName, const rt::Value& v) {
    return typeName == u"int" || typeName == u"String" || typeName == u"Boolean" || typeName == u"uint" ||
           typeName == u"Number" || !rt::toBoolean(v);
}

// The objects whose members are being listed, outermost first: a member that holds one of them
// again (a cycle) gets its header line and nothing under it.
std::vector<const rt::Object*>& describing() {
    static std::vector<const rt::Object*> path;
    return path;
}

// Keeps an object on the path for as long as its members are being listed. The destructor also
// runs when an exception leaves the lister, so the path returns to its former state either way. A
// null pointer is neither pushed nor popped.
class Describing {
public:
    explicit Describing(const rt::Object* o) : o_(o) {
        if (o_) describing().push_back(o_);
    }
    ~Describing() {
        if (o_) describing().pop_back();
    }
    // A copy would pop a second time and take an outer object off the path.
    Describing(const Describing&) = delete;
    Describing& operator=(const Describing&) = delete;

private:
    const rt::Object* o_;
};

// Compares identity, not contents, and only against the objects above: the same object held by two
// sibling members is expanded under both.
bool beingDescribed(const rt::Value& v) {
    if (!v.isObject()) return false;
    const rt::Object* o = v.asObject().get();
    const auto& path = describing();
    return std::find(path.begin(), path.end(), o) != path.end();
}

rt::String errorText(const std::exception& e) {
    if (auto* err = dynamic_cast<const rt::Error*>(&e)) return err->toString();
    return rt::String::fromUtf8(e.what());
}

}  // namespace

rt::String MyObjectUtils::getClassName(const rt::Value& object) {
    rt::String q = rt::getQualifiedClassName(object);
    // "::" is looked for first, so the "as$" rule applies only to names without a package
    // separator.
    int i = q.indexOf(u"::");
    if (i >= 0) return q.substring(i + 2);
    i = q.indexOf(u"as$");
    if (i >= 0) return q.substring(i + 3);
    return q;
}

rt::String MyObjectUtils::getObjectString(const rt::Value& obj, std::int32_t maxLeave, bool traceName) {
    _maxLevel = maxLeave < 0 ? 0u : static_cast<std::uint32_t>(maxLeave);
    rt::String text;
    try {
        text = getObjectStringInside(obj, 0);
    } catch (const std::exception&) {
        text = u"getObjectString()方法错误";
    }
    if (traceName) text = getClassName(obj) + u"\n" + text;
    return text;
}

rt::String MyObjectUtils::getObjectStringInside(const rt::Value& obj, std::int32_t level) {
    // With a limit of 1, levels 0 and 1 are listed; a member at level 1 that would open level 2
    // keeps its header line and gets nothing below it. Both sides are widened because one is
    // signed and the other unsigned.
    if (static_cast<std::int64_t>(level) > static_cast<std::int64_t>(_maxLevel)) return u"";
    // Must come before the guard below, which puts obj on the path: the other way round, every
    // object would find itself there and list nothing.
    if (beingDescribed(obj)) return u"";
    Describing guard(obj.isObject() ? obj.asObject().get() : nullptr);
    rt::String gap = u"";
    for (std::int32_t i = 0; i < level; ++i) gap += u"    ";
    try {
        rt::String cls = getClassName(obj);
        // The three listers differ in where members come from: the dynamic member table, the array
        // indexes, or the class information.
        if (cls == u"Object") return getObjString(obj, u"", gap, level);
        if (cls == u"Array") return getArrayString(obj, u"", gap, level);
        return getVoString(obj, u"", gap, level);
    } catch (const std::exception& e) {
        // An error here becomes the text of this one object, so the listing of the objects above
        // it carries on.
        return errorText(e) + u"\n";
    }
}

rt::String MyObjectUtils::getObjString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                       std::int32_t leave) {
    rt::String out = str;
    const rt::DynObject* members = obj.isObject() ? obj.asObject()->dynamicMembers() : nullptr;
    if (!members) return out;
    const rt::String L = rt::numberToString(leave);
    for (const auto& [key, value] : members->members()) {
        rt::String type = getClassName(value);
        if (isSimple(type, value)) {
            out += gap + key + u":" + type + u" = " + rt::toString(value) + u"\n";
        } else {
            // The number after "#" is the level of the listing that holds the member, not of the
            // lines below it: members of the outermost object show #0.
            out += gap + key + u":" + type + u" #" + L + u"\n";
            out += getObjectStringInside(value, leave + 1);
        }
    }
    return out;
}

rt::String MyObjectUtils::getArrayString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                         std::int32_t leave) {
    try {
        rt::String out = str;
        auto list = obj.as<rt::Array>();
        const rt::String L = rt::numberToString(leave);
        for (std::size_t i = 0; i < list->length(); ++i) {
            rt::Value value = list->get(i);
            rt::String type = getClassName(value);
            rt::String head = gap + u"[" + rt::numberToString(static_cast<double>(i)) + u"]: " + type;
            if (isSimple(type, value)) {
                out += head + u"=" + rt::toString(value) + u"\n";
            } else {
                out += head + u" #" + L + u"\n";
                out += getObjectStringInside(value, leave + 1);
            }
        }
        return out;
    } catch (const std::exception&) {
        // Replaces the whole array's text; the elements already written to out are lost with it.
        return u"Function is Error Form MyDebug.";
    }
}

rt::String MyObjectUtils::getVoString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                      std::int32_t leave) {
    rt::String out = str;
    // A plain value handed straight to getObjectString, such as a number, ends up here and gives
    // an empty text.
    if (!obj.isObject()) return out;
    const rt::Object& o = *obj.asObject();
    const rt::String L = rt::numberToString(leave);
    for (const rt::MemberInfo* m : o.classInfo().members()) {
        const bool accessor = m->kind == rt::MemberInfo::Kind::Accessor;
        rt::Value value;
        try {
            value = rt::getProperty(o, m->name);
        } catch (const std::exception&) {
            // A failing accessor ends the listing but keeps the lines so far, with "--error" as
            // the last one. A failing field is thrown on to getObjectStringInside, which puts the
            // error text in place of the whole object.
            if (!accessor) throw;
            out += gap + m->name + u"--error\n";
            return out;
        }
        // This is the declared type of the member, while the other two listers use the class of
        // the value itself.
        rt::String type = m->typeName();
        if (isSimple(type, value)) {
            out += gap + m->name + u":" + type + u" = " + rt::toString(value) + u"\n";
        } else {
            out += gap + m->name + u":" + type + u" #" + L + u"\n";
            out += getObjectStringInside(value, leave + 1);
        }
    }
    return out;
}

rt::String MyObjectUtils::getRequestDataString(const rt::Value& obj) {
    rt::String text = u"";
    try {
        if (obj.isObject()) {
            const rt::Object& o = *obj.asObject();
            for (const rt::MemberInfo* m : o.classInfo().members()) {
                // A member that cannot be read ends the loop, so the members after it are left out
                // too.
                rt::Value value = rt::getProperty(o, m->name);
                if (!isSimple(m->typeName(), value)) continue;
                text += rt::encodeURIComponent(m->name) + u"=" + rt::encodeURIComponent(rt::toString(value)) + u"&";
            }
        }
    } catch (const std::exception&) {
        // the pairs gathered so far
    }
    // Each pair was written with a trailing "&", so "a=1&b=2&" loses its last character. The test
    // for empty text keeps the length from going below zero.
    if (!text.isEmpty()) text = text.substring(0, text.length() - 1);
    return text;
}

}  // namespace com::norrik::utils
