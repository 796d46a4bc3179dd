#pragma once
// The ordered map: the collection type of every model. Values stand in a sequence (insertion
// order unless sorted); keyed values (IHashData) are also indexed by their key.
//
// Two comparison rules apply: the key index compares keys as rt::Dictionary does (primitives
// by their text form, objects by identity), the searches of the sequence (removeByKey,
// removeByIndex, getIndexByHashData) by loose equality. For integer ids and plain texts they
// agree. add never looks for an existing key; the key index names the value added (or
// updated) last under a key. Writes into the sequence by position do not touch the key index.
#include <functional>

#include "game/utils/IHashMap.h"
#include "rt/Forward.h"

namespace game::utils {

class HashMap : public rt::Object, public IHashMap {
    RT_CLASS(HashMap, rt::Object)
public:
    // The sequence and the key index; public for typed serialisation and deep copies. The
    // index is made when the first keyed value comes (a map that never holds one, as a ship's
    // empty refit preview, costs no index): until then it is null.
    rt::Ref<rt::Array> _arr;
    rt::Ref<rt::Dictionary> _dic;

    HashMap();

    rt::Value getValueByIndex(int value) const override;
    rt::Ref<IHashMap> clone() const override;
    // fun with each key (eachKey) or each value (eachValue) of the key index, in the index's
    // order; values in the sequence only are not visited.
    void eachKey(const std::function<void(const rt::Value&)>& fun) const;
    void eachValue(const std::function<void(const rt::Value&)>& fun) const;
    void updataByValue(const rt::Value& value) override;
    int getIndexByHashData(const rt::Value& value) const override;
    void setValueByIndex(int index, const rt::Value& data) override;
    void setValueByKey(const rt::Value& key, const rt::Value& value) override;
    rt::Value getValueByKey(const rt::Value& key) const override;
    void clear() override;
    void sortOn(const rt::Value& names, const rt::Value& options = rt::Value(0)) override;
    int getIndexByValue(const rt::Value& value) const override;
    void add(const rt::Value& value) override;
    void removeByKey(const rt::Value& key, const rt::Value& value = rt::null) override;
    void removeByIndex(int index) override;
    int length() const override;
    // Room for n values in all, in the sequence and the key index (a map about to be filled
    // from a list of known length grows no storage on the way).
    void reserve(std::size_t n);
    const rt::Ref<rt::Array>& arr() const override { return _arr; }
    // The key index, made now if the map has none yet.
    rt::Dictionary& index();

    // Turns one decoded record into a value object (a value-object type's getInstanceByObject).
    using RecordFactory = std::function<rt::Value(const rt::Value& record)>;
    // One value object per record of the list `value`, in the records' order. A null list, or a
    // null classType with a non-empty list, fails with the null-reference error before
    // anything is added; a value that is not a list fails with a type error.
    static rt::Ref<HashMap> getHashMapWithArray(const rt::Value& value, const RecordFactory& classType);
    // The usual form: HashMap::getHashMapWithArray<ShipSimpleVO>(records).
    template <class VO>
    static rt::Ref<HashMap> getHashMapWithArray(const rt::Value& value) {
        return getHashMapWithArray(value, RecordFactory([](const rt::Value& record) {
                                       return rt::Value(VO::getInstanceByObject(record));
                                   }));
    }
};

}  // namespace game::utils
