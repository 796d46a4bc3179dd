#pragma once
// Stand-ins for the slots of a table (rt/Slot.h), installed from the table's own slot list
// rather than from a copy of it:
//
//   auto slots = game::net::NetNeighbours::get().slots();
//   recordSlots(slots, [this](const std::string& line) { calls.push_back(line); });    // every slot
//   recordSlots(slots, sink, slotsNamed({"update.stopGuide"}));
//   game::wireClient();
//   recordSlots(slots, sink, notInstalled);            // the subsystems the wiring left out
//
// A recording stand-in hands the sink "name:arg|arg" for every call ("update.stopGuide:")
// and then does the slot's default, so a query slot still answers what it would answer alone.
// A test installs its own function over a stand-in where it needs other answers.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Slot.h"

namespace testsupport {

// Which slots of a list get a stand-in (every one when empty).
using SlotPick = std::function<bool(const rt::SlotBase&)>;
bool notInstalled(const rt::SlotBase& slot);
bool withoutResult(const rt::SlotBase& slot);
bool withResult(const rt::SlotBase& slot);
SlotPick slotsNamed(std::initializer_list<std::string_view> names);

// The text of an argument in a recorded line: texts as they are ("null" for a null text),
// numbers and Booleans in their text form, null as "null", undefined as "", lists as their
// entries joined by ",", other objects as JSON. A fixture's describe may give its own text for
// some values first (a request record by its action, say).
using DescribeValue = std::function<std::optional<std::string>(const rt::Value& v)>;
std::string describeSlotArgument(const rt::Value& v, const DescribeValue& describe = {});

using LineSink = std::function<void(const std::string& line)>;
// Installs a recording stand-in on every picked slot.
void recordSlots(const std::vector<rt::SlotBase*>& slots, LineSink sink, SlotPick pick = {},
                 DescribeValue describe = {});
// Installs on every picked slot a stand-in that does the slot's default and records nothing.
void defaultSlots(const std::vector<rt::SlotBase*>& slots, SlotPick pick = {});

}  // namespace testsupport
