#pragma once
// Time stamps under text keys and the milliseconds between them: single differences, a chain
// of differences as a report text, the running time of a function, and named groups of stamps.
// Stamps are wall-clock milliseconds since the epoch (the manual clock in tests).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "rt/Value.h"

namespace game::utils {

class MyDebug {
public:
    // Stamps the current time under key (replacing an earlier stamp of that key).
    static void addTime(const rt::String& key);
    // |stamp(key2) - stamp(key1)|, each stamp taken modulo 2^32; a missing stamp counts as 0.
    static std::int32_t getDifference(const rt::String& key1, const rt::String& key2);
    // The report of a chain of stamps: a step line "\n  a_b use Time:N" per neighbouring pair,
    // then "\n  first_last total Time:N". One value that is a list is the chain itself; one
    // value that is not a list gives "error:length==1".
    static rt::String getDifferenceList(const std::vector<rt::Value>& values);
    static rt::String getDifferenceList(std::initializer_list<rt::Value> values) {
        return getDifferenceList(std::vector<rt::Value>(values));
    }
    // Milliseconds taken by `times` calls of fun.
    static std::uint32_t testRunTime(const std::function<void()>& fun, std::uint32_t times = 1);
    // Stamps the current time as the next entry "key(ms)" of the group.
    static void addTimeInGroup(const rt::String& groupName, const rt::String& key);
    // groupName followed by the chain report of the group's entries; "" for a group without
    // entries. afterClear drops the group's list (its stamps stay).
    static rt::String getGroup(const rt::String& groupName, bool afterClear = true);
};

}  // namespace game::utils
