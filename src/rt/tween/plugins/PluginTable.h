#pragma once
// Internal: the plugin table and the helpers the plugins share.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "rt/BitmapFilter.h"
#include "rt/DisplayObject.h"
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

// The filter plugins' steps on a display object's filters (F: the plugin's filter class). put:
// f stands in place of the first filter of class F, or at the end when there is none. take: the
// first filter of class F leaves the list. Either way the list is set again.
template <class F>
void putFilter(DisplayObject& d, const Ref<BitmapFilter>& f) {
    std::vector<Ref<BitmapFilter>> list = d.filterList();
    auto it = std::find_if(list.begin(), list.end(), [](const Ref<BitmapFilter>& e) { return is<F>(e); });
    if (it != list.end())
        *it = f;
    else
        list.push_back(f);
    d.setFilterList(list);
}
template <class F>
void takeFilter(DisplayObject& d) {
    std::vector<Ref<BitmapFilter>> list = d.filterList();
    auto it = std::find_if(list.begin(), list.end(), [](const Ref<BitmapFilter>& e) { return is<F>(e); });
    if (it != list.end()) list.erase(it);
    d.setFilterList(list);
}

template <class P>
std::unique_ptr<TweenPlugin> makePlugin() {
    return std::make_unique<P>();
}

}  // namespace rt::tween::plugins
