#pragma once
// The reading rules of the battle report's parsers and the key path a failure names.
//
// A parser walks the report object with a path on its stack: one link per key or list index,
// each pointing at the link above it. The text of the path ("battles[2].attack.targets") is
// made only when a parse fails, so a report that parses builds none.
//
//   rt::Ref<BattleRoundVO> BattleRoundVO::read(const rt::Value& value, const BattleKeyPath& path) {
//       const rt::DynObject& o = BattleKeyPath::object(value, path);    // an object, or the failure
//       BattleKeyPath::list(o, u"backs", path, *vo->backs, &BattleRoundAttackVO::read);
#include <cstdint>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Value.h"

namespace game::vo::battle {

class BattleKeyPath {
public:
    // The report object itself: the empty path.
    BattleKeyPath() = default;

    // The link of a key under this one, and of an element of the list this one names.
    BattleKeyPath key(const char16_t* name) const { return BattleKeyPath(this, name, -1); }
    BattleKeyPath at(std::int32_t index) const { return BattleKeyPath(this, nullptr, index); }

    // "battles[2].attack.targets"; the empty text for the report object.
    rt::String toString() const;

    // The failure of a parse at this path: an rt::Error whose message names the path and what
    // the value there is not ("battle report: battles[2].attack.targets is not a list").
    [[noreturn]] void fail(const char16_t* what) const;

    // value as an object; a null, a missing value or any other kind fails at path.
    static const rt::DynObject& object(const rt::Value& value, const BattleKeyPath& path);
    // The key's value in place, or null when the object has no such own member.
    static const rt::Value* peek(const rt::DynObject& o, const char16_t* key) { return o.peek(key); }
    static bool has(const rt::DynObject& o, const char16_t* key) { return o.peek(key) != nullptr; }

    // The "read" rule: the key converted to the field's type; a missing key gives a null text,
    // 0, or not-a-number.
    static rt::String text(const rt::DynObject& o, const char16_t* key);
    static std::int32_t integer(const rt::DynObject& o, const char16_t* key);
    static std::uint32_t whole(const rt::DynObject& o, const char16_t* key);
    static double number(const rt::DynObject& o, const char16_t* key);

    // The "list" rule: the key must hold a list; each element, parsed by read at its index, is
    // appended to into in order. A missing key or a value that is no list fails at path.key.
    template <class Read>
    static void list(const rt::DynObject& o, const char16_t* key, const BattleKeyPath& path, rt::Array& into,
                     Read read) {
        const BattleKeyPath here = path.key(key);
        const rt::Value* value = o.peek(key);
        rt::Ref<rt::Array> elements = value ? value->as<rt::Array>() : nullptr;
        if (!elements) here.fail(u"not a list");
        const std::vector<rt::Value>& items = elements->items();
        into.items().reserve(into.length() + items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            into.push(rt::Value(read(items[i], here.at(static_cast<std::int32_t>(i)))));
    }

    // The element parser of a class without rules of its own (a by-name copy): any element,
    // a null included, gives a record.
    template <class VO>
    static rt::Ref<VO> copy(const rt::Value& value, const BattleKeyPath&) {
        return VO::getInstanceByObject(value);
    }

private:
    BattleKeyPath(const BattleKeyPath* parent, const char16_t* name, std::int32_t index)
        : parent_(parent), name_(name), index_(index) {}

    const BattleKeyPath* parent_ = nullptr;
    const char16_t* name_ = nullptr;  // null for an index link and for the report object
    std::int32_t index_ = -1;
};

}  // namespace game::vo::battle
