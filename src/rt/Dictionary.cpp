#include "rt/Dictionary.h"

#include <functional>

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Dictionary, "flash.utils.Dictionary") { c.constructible(); }

const ClassInfo& Dictionary::classInfo() const { return staticClassInfo(); }

DictKey DictKey::from(const Value& v) {
    DictKey k;
    if (v.isObject())
        k.obj_ = v.asObject().get();
    else
        k.text_ = rt::toString(v);  // 1001 and "1001" -> "1001"; null -> "null"
    return k;
}

std::size_t DictKey::hash() const {
    return obj_ ? std::hash<const Object*>()(obj_) : text_.hash();
}

Value Dictionary::get(const Value& key) const {
    auto it = index_.find(DictKey::from(key));
    return it == index_.end() ? Value() : entries_[it->second].value;
}

void Dictionary::set(const Value& key, const Value& v) {
    DictKey k = DictKey::from(key);
    auto it = index_.find(k);
    if (it != index_.end()) {
        entries_[it->second].value = v;
        return;
    }
    index_.emplace(std::move(k), entries_.size());
    entries_.push_back(Entry{key, v, true});
    ++live_;
}

bool Dictionary::has(const Value& key) const { return index_.count(DictKey::from(key)) != 0; }

bool Dictionary::remove(const Value& key) {
    auto it = index_.find(DictKey::from(key));
    if (it == index_.end()) return false;
    Entry& e = entries_[it->second];
    index_.erase(it);  // before the key is released: an object key's identity lives in it
    e.live = false;
    e.key = Value();
    e.value = Value();
    --live_;
    std::size_t dead = entries_.size() - live_;
    if (dead > 16 && dead > live_) compact();
    return true;
}

std::size_t Dictionary::size() const { return live_; }

void Dictionary::clear() {
    entries_.clear();
    index_.clear();
    live_ = 0;
}

void Dictionary::compact() {
    std::vector<Entry> kept;
    kept.reserve(live_);
    for (Entry& e : entries_)
        if (e.live) kept.push_back(std::move(e));
    entries_ = std::move(kept);
    index_.clear();
    index_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(DictKey::from(entries_[i].key), i);
}

std::vector<Value> Dictionary::keys() const {
    std::vector<Value> out;
    out.reserve(live_);
    for (const Entry& e : entries_)
        if (e.live) out.push_back(e.key);
    return out;
}

std::vector<Value> Dictionary::values() const {
    std::vector<Value> out;
    out.reserve(live_);
    for (const Entry& e : entries_)
        if (e.live) out.push_back(e.value);
    return out;
}

}  // namespace rt
