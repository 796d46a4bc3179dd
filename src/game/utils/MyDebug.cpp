/*
 * Keeps time stamps under text keys and turns them into millisecond differences and report texts.
 * One shared DebugState holds the stamps in timeDict and the ordered entries of each group in
 * groupDict. Group entries and test runs are stamped through addTime too, so they share one key
 * space with plain stamps, and getDifferenceList finds each chain element by its text form.
 */
#include "game/utils/MyDebug.h"

#include <cmath>
#include <unordered_map>

#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Singletons.h"

namespace game::utils {

namespace {

struct DebugState : rt::Object {
    std::unordered_map<rt::String, double> timeDict;
    std::unordered_map<rt::String, std::vector<rt::Value>> groupDict;
};

DebugState& state() {
    return *rt::Singletons::instance<DebugState>([] { return rt::make<DebugState>(); });
}

rt::String msText(double ms) { return rt::numberToString(ms); }

}  // namespace

void MyDebug::addTime(const rt::String& key) { state().timeDict[key] = rt::Date::now(); }

std::int32_t MyDebug::getDifference(const rt::String& key1, const rt::String& key2) {
    const auto& dict = state().timeDict;
    auto stamp = [&](const rt::String& k) -> double {
        auto it = dict.find(k);
        // Each stamp is reduced before the subtraction: 4294967301 counts as 5.
        return it == dict.end() ? 0.0 : static_cast<double>(rt::toUint32(it->second));
    };
    return rt::toInt32(std::fabs(stamp(key2) - stamp(key1)));
}

rt::String MyDebug::getDifferenceList(const std::vector<rt::Value>& values) {
    std::vector<rt::Value> chain;
    // getGroup relies on this unwrapping, since it passes its entries as one rt::Array.
    if (values.size() == 1) {
        auto list = values[0].as<rt::Array>();
        if (!list) return u"error:length==1";
        chain = list->items();
    } else {
        chain = values;
    }
    // An index past the end gives the text of a default rt::Value, so an empty chain still gets
    // its total line.
    auto key = [&](std::size_t i) { return rt::toString(i < chain.size() ? chain[i] : rt::Value()); };
    rt::String out = rt::String::empty();
    // Stamps 10, 15 and 40 give steps of 5 and 25, then a total of 30.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        rt::String a = key(i - 1), b = key(i);
        out += u"\n  " + a + u"_" + b + u" use Time:" + rt::numberToString(getDifference(a, b));
    }
    rt::String first = key(0), last = key(chain.empty() ? 0 : chain.size() - 1);
    out += u"\n  " + first + u"_" + last + u" total Time:" +
           rt::numberToString(getDifference(first, last));
    return out;
}

std::uint32_t MyDebug::testRunTime(const std::function<void()>& fun, std::uint32_t times) {
    rt::String t = msText(rt::Date::now());
    rt::String start = t + u"testRunTimeS", end = t + u"testRunTimeE";
    addTime(start);
    for (std::uint32_t i = 0; i < times; ++i) fun();
    addTime(end);
    return static_cast<std::uint32_t>(getDifference(start, end));
}

void MyDebug::addTimeInGroup(const rt::String& groupName, const rt::String& key) {
    // The time is part of the entry, so "load" added at 1000 and at 2000 keeps two separate
    // stamps.
    rt::String entry = key + u"(" + msText(rt::Date::now()) + u")";
    state().groupDict[groupName].push_back(entry);
    addTime(entry);
}

rt::String MyDebug::getGroup(const rt::String& groupName, bool afterClear) {
    auto& groups = state().groupDict;
    auto it = groups.find(groupName);
    if (it == groups.end()) return rt::String::empty();
    // The report is built before the erase, which invalidates the iterator.
    rt::String report = groupName + getDifferenceList({rt::Value(rt::make<rt::Array>(it->second))});
    if (afterClear) groups.erase(it);
    return report;
}

}  // namespace game::utils
