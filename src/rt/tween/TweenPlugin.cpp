/*
 * Works out the end number a var asks for, finds the plugin factory for a var name, and gives
 * plugins one way to read and write members. Descriptor values and targets go through the same
 * test, where a member declared by the class wins over a dynamic one of the same name.
 */
#include "rt/tween/TweenPlugin.h"

#include <cmath>

#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween {

TweenPlugin::~TweenPlugin() = default;

double tweenEndValue(const Value& v, double start) {
    double end;
    if (v.isNumber()) {
        end = v.asNumber();
    } else if (v.isString()) {
        String s = v.asString().trim();
        double delta;
        if (s.startsWith(u"+=")) delta = toNumber(s.substring(2));
        else if (s.startsWith(u"-=")) delta = -toNumber(s.substring(2));
        else delta = toNumber(s);
        // From a start of 5, "+=10" ends at 15, "-=10" at -5 and a plain "7" at 12.
        end = start + delta;
    } else {
        return start;
    }
    return std::isnan(end) ? start : end;
}

PluginFactory findPlugin(const String& name) {
    // Built once, on the first lookup; a name registered twice would keep the later factory if
    // assigned by index.
    static const plugins::Table table = [] {
        plugins::Table t;
        plugins::addDisplayPlugins(t);
        plugins::addColorPlugins(t);
        plugins::addFilterPlugins(t);
        plugins::addBezierPlugins(t);
        plugins::addSoundPlugins(t);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

namespace plugins {

Value member(const Value& desc, const String& name) {
    if (!desc.isObject()) return Value();
    const Object& o = *desc.asObject();
    if (o.classInfo().findMember(name)) return getProperty(o, name);
    if (const DynObject* d = o.dynamicMembers()) return d->get(name);
    return Value();
}

// Tells a member that holds undefined from a missing one, which member() cannot.
bool hasMember(const Value& desc, const String& name) {
    if (!desc.isObject()) return false;
    const Object& o = *desc.asObject();
    if (o.classInfo().findMember(name)) return true;
    if (const DynObject* d = o.dynamicMembers()) return d->hasOwn(name);
    return false;
}

double readNumber(Object& target, const String& name) {
    double v;
    if (const DynObject* d = target.dynamicMembers(); d && !target.classInfo().findMember(name))
        v = toNumber(d->get(name));
    else
        v = toNumber(getProperty(target, name));
    // A NaN or infinite start would spread into every interpolated value, so it counts as 0.
    return std::isfinite(v) ? v : 0;
}

void writeNumber(Object& target, const String& name, double v) {
    setProperty(target, name, Value(v));
}

}  // namespace plugins
}  // namespace rt::tween
