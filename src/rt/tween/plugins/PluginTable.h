#pragma once
// Internal: the plugin table and the helpers the plugins share.
#include <unordered_map>

#include "rt/tween/TweenPlugin.h"

namespace rt::tween::plugins {

using Table = std::unordered_map<String, PluginFactory>;

void addDisplayPlugins(Table& t);
void addColorPlugins(Table& t);
void addFilterPlugins(Table& t);
void addBezierPlugins(Table& t);
void addSoundPlugins(Table& t);

// A member of a plugin value: of a plain object, or a reflected member (undefined when absent).
Value member(const Value& desc, const String& name);
bool hasMember(const Value& desc, const String& name);
// A numeric property of a target by name (ReferenceError when a sealed class lacks it); a
// value that is not a number reads as 0.
double readNumber(Object& target, const String& name);
void writeNumber(Object& target, const String& name, double v);

template <class P>
std::unique_ptr<TweenPlugin> makePlugin() {
    return std::make_unique<P>();
}

}  // namespace rt::tween::plugins
