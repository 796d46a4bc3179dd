#pragma once
// The by-name copies every value object's getInstanceByObject is made of:
//
//   auto vo = rt::make<ShipSimpleVO>();
//   VOUtil::copyRow(*vo, row);                              // the row's members, by name
//   VOUtil::completeFrom(*vo, ships->getValueByKey(vo->hashMapKey()), row);
#include <functional>
#include <initializer_list>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::vo {

class VOUtil {
public:
    VOUtil() = delete;

    // Copies each member of row (a plain object; nothing for any other value) into the
    // writable declared member of the same name, converted to its declared type. Members the
    // class does not declare, the names in skip, and values that do not convert (an object of
    // the wrong class) are left out; the copy never stops on them.
    template <class T>
    static void copyRow(T& target, const rt::Value& row, std::initializer_list<const char16_t*> skip = {}) {
        static_assert(rt::Registered<T>, "a class copied by name needs its own RT_CLASS(T, Base)");
        copyRowByName(target, row, skip);
    }
    // Completes target from entry, an object of target's class (or of a class derived from
    // it): every declared read-write variable that row does not hold itself takes entry's
    // value. Nothing when entry is not such an object or is target itself.
    template <class T>
    static void completeFrom(T& target, const rt::Value& entry, const rt::Value& row) {
        static_assert(rt::Registered<T>, "a class copied by name needs its own RT_CLASS(T, Base)");
        completeFromByName(target, entry, row);
    }
    // Copies the members named in names from entry over target, when entry is an object of
    // target's class (or of a class derived from it) other than target itself.
    template <class T>
    static void overlay(T& target, const rt::Value& entry, std::initializer_list<const char16_t*> names) {
        static_assert(rt::Registered<T>, "a class copied by name needs its own RT_CLASS(T, Base)");
        overlayByName(target, entry, names);
    }
    // A new list of T from a list of rows: an entry that is a T is kept, a plain object becomes
    // T::getInstanceByObject of it, anything else is left out; null when rows is not a list.
    template <class T>
    static rt::Ref<rt::Array> listOf(const rt::Value& rows) {
        auto list = rows.as<rt::Array>();
        if (!list) return nullptr;
        auto out = rt::make<rt::Array>();
        out->items().reserve(list->length());
        for (const rt::Value& row : list->items()) {
            if (row.as<T>()) out->push(row);
            else if (row.as<rt::DynObject>()) out->push(rt::Value(T::getInstanceByObject(row)));
        }
        return out;
    }
    // The member name of row when row is a plain object; undefined otherwise.
    static rt::Value member(const rt::Value& row, const rt::String& name);
    // The same by a literal name, without making a text of it.
    static rt::Value member(const rt::Value& row, const char16_t* name);
    // Whether row is a plain object holding that literal name as its own member.
    static bool holds(const rt::Value& row, const char16_t* name);
    // The plain object (not a list) value holds, or null: a decoded reply's objects and lists are
    // told apart without a search of the class hierarchy.
    static const rt::DynObject* plainObject(const rt::Value& value);
    // A list as a server writes it: a list, or an object keyed by index (an empty one included:
    // an empty list written as a map; a sparse list), as its rows in index order; null for
    // anything else.
    static rt::Ref<rt::Array> listAsWritten(const rt::Value& value);
    // The list member name of row: null when row does not hold the key, a new empty list (and a
    // log line tagged owner) when the value there is not a list.
    static rt::Ref<rt::Array> listMember(const rt::Value& row, const rt::String& name, const char16_t* owner);
    // The same by a literal name, without making a text of it unless it logs; asWritten: the list
    // as a server writes it (listAsWritten), for a list nested in rows read as written.
    static rt::Ref<rt::Array> listMember(const rt::Value& row, const char16_t* name, const char16_t* owner,
                                         bool asWritten = false);

    // Told of every plain-object row copyRow copies: the row, the target's class and the names
    // skipped (the maker reads those itself). None by default; the content test of the bundled
    // replies listens, to hold every copied block to its class. One listener on this thread;
    // null stops it.
    using RowCopied =
        std::function<void(const rt::DynObject& row, const rt::ClassInfo& target, std::initializer_list<const char16_t*> skip)>;
    static void onRowCopied(RowCopied listener);
    // Told of every plain-object row a maker reads by hand, name by name, without a copy by name
    // (readByHand): the row and the class made of it. The same test listens, to hold such a row
    // to the names the class's own readers take. One listener on this thread; null stops it.
    using RowRead = std::function<void(const rt::DynObject& row, const rt::ClassInfo& target)>;
    static void onRowRead(RowRead listener);
    // Called by a maker of T that reads row by hand: tells the listener of onRowRead, if any.
    template <class T>
    static void readByHand(const rt::Value& row) {
        static_assert(rt::Registered<T>, "a value object read by hand needs its own RT_CLASS(T, Base)");
        rowReadByHand(row, T::staticClassInfo());
    }

private:
    // The copies, on the object's own class table.
    static void copyRowByName(rt::Object& target, const rt::Value& row, std::initializer_list<const char16_t*> skip);
    static void completeFromByName(rt::Object& target, const rt::Value& entry, const rt::Value& row);
    static void overlayByName(rt::Object& target, const rt::Value& entry, std::initializer_list<const char16_t*> names);
    static void rowReadByHand(const rt::Value& row, const rt::ClassInfo& target);
};

}  // namespace game::vo
