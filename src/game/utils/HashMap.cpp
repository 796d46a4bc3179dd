/*
 * Keeps values in a sequence and, for those that are keyed, in a dictionary from key to value.
 * Adding and removing by key update both, while sorting and writing by position touch the sequence
 * alone. Lookups by key go to the dictionary; lookups by position or by matching element walk the
 * sequence. The dictionary stays null until something needs it, so each reader checks for that
 * first.
 */
#include "game/utils/HashMap.h"

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::utils {

using components::velmarComponents::abstract::IHashData;
using rt::Value;

RT_DEFINE_CLASS(HashMap, "game.utils.HashMap") {
    c.implements<IHashMap>()
        .var(u"_arr", &HashMap::_arr)
        .var(u"_dic", &HashMap::_dic)
        .constructible();
}

namespace {

// The value as a keyed value; null for anything else (IHashData is never a virtual base: the
// cast remembers where the last type had it, rt/Object.h).
const IHashData* keyed(const Value& v) {
    if (!v.isObject()) return nullptr;
    return rt::detail::rememberedCast<const IHashData>(v.asObject().get());
}

// The keyed value, or the type error of a failed coercion to IHashData.
const IHashData& requireKeyed(const Value& v) {
    // The result points into the object held by v, so it is good only as long as something keeps
    // that object alive.
    const IHashData* k = keyed(v);
    if (!k) rt::throwCoercion(v, IHashData::staticClassInfo().qualifiedName());
    return *k;
}

// hashMapKey read by name: any element with such a property takes part.
Value keyByName(const Value& v) {
    if (const IHashData* k = keyed(v)) return k->hashMapKey();
    return rt::getProperty(v, u"hashMapKey");
}

}  // namespace

HashMap::HashMap() : _arr(rt::make<rt::Array>()) {}

rt::Dictionary& HashMap::index() {
    // Writers come through here; readers test _dic themselves, so that a mere lookup does not
    // create the index.
    if (!_dic) _dic = rt::make<rt::Dictionary>();
    return *_dic;
}

Value HashMap::getValueByIndex(int value) const {
    if (value < 0 || static_cast<std::size_t>(value) >= _arr->length()) return rt::null;
    Value v = _arr->get(static_cast<std::size_t>(value));
    // Undefined is turned into null, so callers need only test isNull for a missing value.
    return v.isNullish() ? Value(rt::null) : v;
}

rt::Ref<IHashMap> HashMap::clone() const {
    auto copy = rt::make<HashMap>();
    // Going through add rebuilds the key index from the sequence. The copy holds the same value
    // objects, not copies of them.
    for (const Value& v : _arr->items()) copy->add(v);
    return copy;
}

void HashMap::eachKey(const std::function<void(const Value&)>& fun) const {
    // A snapshot, so a function that changes the map cannot invalidate the walk.
    if (!_dic) return;
    for (const Value& k : _dic->keys()) fun(k);
}

void HashMap::eachValue(const std::function<void(const Value&)>& fun) const {
    if (!_dic) return;
    for (const Value& v : _dic->values()) fun(v);
}

void HashMap::updataByValue(const Value& value) {
    if (value.isNullish()) rt::throwNullReference();
    Value key = requireKeyed(value).hashMapKey();
    // An unknown key changes nothing: this method replaces a value but never adds one.
    if (getValueByKey(key).isNull()) return;
    removeByKey(key, value);
}

int HashMap::getIndexByHashData(const Value& value) const {
    const auto& items = _arr->items();
    Value wanted;
    bool haveWanted = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Value& e = items[i];
        if (e.isNullish()) continue;
        // The wanted key is read only at the first element that is not null. An empty map thus
        // answers -1 even for a null value, which otherwise raises the null-reference error.
        if (!haveWanted) {
            if (value.isNullish()) rt::throwNullReference();
            wanted = keyByName(value);
            haveWanted = true;
        }
        if (rt::looseEquals(keyByName(e), wanted)) return static_cast<int>(i);
    }
    return -1;
}

void HashMap::setValueByIndex(int index, const Value& data) {
    if (index < 0) return;
    _arr->set(static_cast<std::size_t>(index), data);
}

void HashMap::setValueByKey(const Value& key, const Value& value) {
    Value held = getValueByKey(key);
    if (held.isNull()) return;
    // The index knows values but not positions, so the held value is looked up in the sequence to
    // find its place.
    int index = getIndexByValue(held);
    if (index < 0) return;
    setValueByIndex(index, value);
}

Value HashMap::getValueByKey(const Value& key) const {
    if (!_dic) return rt::null;
    Value v = _dic->get(key);
    return v.isNullish() ? Value(rt::null) : v;
}

void HashMap::clear() {
    // A new array is made instead of emptying the old one, so whoever still holds the old
    // reference keeps its contents.
    _arr = rt::make<rt::Array>();
    _dic = nullptr;
}

// The key index needs no update, since it maps keys to values and not to positions.
void HashMap::sortOn(const Value& names, const Value& options) { _arr->sortOn(names, options); }

int HashMap::getIndexByValue(const Value& value) const { return _arr->indexOf(value); }

// Two values with key 7 both stay in the sequence, giving length 2, while getValueByKey(7) returns
// the second. A value without a key joins the sequence only.
void HashMap::add(const Value& value) {
    _arr->push(value);
    if (const IHashData* k = keyed(value)) index().set(k->hashMapKey(), value);
}

// With a value given, this replaces instead of removing, and the element keeps its position. The
// index takes the new value even if no element of the sequence matches.
void HashMap::removeByKey(const Value& key, const Value& value) {
    if (_dic) _dic->remove(key);
    const bool replace = !value.isNullish();
    if (replace) index().set(key, value);
    auto& items = _arr->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const IHashData* k = keyed(items[i]);
        if (!k || !rt::looseEquals(k->hashMapKey(), key)) continue;
        if (replace) {
            items[i] = value;
        } else {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Only the first match is handled. Leaving at once also matters because the erase shifts
        // the later elements and may release the object k points to.
        return;
    }
}

void HashMap::removeByIndex(int index) {
    Value e = getValueByIndex(index);
    if (e.isNull()) return;
    // The local copies of the element and its key outlive the removal, which takes the key by
    // reference and compares with it while walking.
    Value key = requireKeyed(e).hashMapKey();
    removeByKey(key);
}

int HashMap::length() const { return static_cast<int>(_arr->length()); }

void HashMap::reserve(std::size_t n) {
    _arr->items().reserve(n);
    // A reserve of zero must not create the index, which index() would do.
    if (n > 0) index().reserve(n);
}

rt::Ref<HashMap> HashMap::getHashMapWithArray(const Value& value, const RecordFactory& classType) {
    if (value.isNullish()) rt::throwNullReference();
    auto list = value.as<rt::Array>();
    if (!list) rt::throwCoercion(value, u"Array");
    auto map = rt::make<HashMap>();
    // An empty list gives an empty map before the factory is looked at, so a null factory is
    // accepted here.
    if (list->length() == 0) return map;
    if (!classType) rt::throwNullReference();
    map->reserve(list->length());
    // Records are read by position, so a factory that changes the list cannot invalidate a walk.
    for (std::size_t i = 0; i < list->length(); ++i) map->add(classType(list->get(i)));
    return map;
}

}  // namespace game::utils
