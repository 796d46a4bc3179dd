#pragma once
// The ordered map as views and models hold it. HashMap is its only implementation.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::utils {

class IHashMap {
    RT_INTERFACE(IHashMap)
public:
    virtual ~IHashMap() = default;

    // The element at a position; null outside the sequence or for an empty place.
    virtual rt::Value getValueByIndex(int value) const = 0;
    // Appends value; a keyed value (IHashData) also enters the key index.
    virtual void add(const rt::Value& value) = 0;
    // Without value: drops the key and its first element. With value: the key names value,
    // which takes the place of the key's first element.
    virtual void removeByKey(const rt::Value& key, const rt::Value& value = rt::null) = 0;
    // Number of places in the sequence, empty places included.
    virtual int length() const = 0;
    // First position whose element's key loosely equals value's key; -1 when none.
    virtual int getIndexByHashData(const rt::Value& value) const = 0;
    // A new plain map with the same elements (shared) in the same order.
    virtual rt::Ref<IHashMap> clone() const = 0;
    // The value the key index holds for key; null when absent.
    virtual rt::Value getValueByKey(const rt::Value& key) const = 0;
    // Writes data at index (the sequence only; the key index is not touched).
    virtual void setValueByIndex(int index, const rt::Value& data) = 0;
    // A new empty sequence and key index.
    virtual void clear() = 0;
    // Removes, by its key, the keyed value at index.
    virtual void removeByIndex(int index) = 0;
    // Stores value at the first place of the value held for key (the sequence only; the key
    // index still names the value held before). Nothing when no value is held for key or the
    // held value is no longer in the sequence.
    virtual void setValueByKey(const rt::Value& key, const rt::Value& value) = 0;
    // Sorts the sequence in place by fields (rt::Array::sortOn flags).
    virtual void sortOn(const rt::Value& names, const rt::Value& options = rt::Value(0)) = 0;
    // First position holding value (strict equality); -1 when none.
    virtual int getIndexByValue(const rt::Value& value) const = 0;
    // Replaces the held value of value's key in place; nothing when the key is not held.
    virtual void updataByValue(const rt::Value& value) = 0;
    // The live sequence, not a copy.
    virtual const rt::Ref<rt::Array>& arr() const = 0;
};

}  // namespace game::utils
