#pragma once
// A map keyed by object identity that does not keep its keys alive (the platform's dictionary
// with weak keys): an entry whose key object is gone is absent, and a new object at the same
// address is a different key. Look-ups, inserts and removals take constant time; entries of
// dead keys are swept when the map has doubled since the last sweep, so they cost amortised
// constant time too and never pile up.
//
//   rt::WeakKeyMap<int> marks;
//   marks.set(sprite, 3);
//   if (const int* m = marks.find(sprite.get())) ...;   // null once sprite is gone
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace rt {

template <class V>
class WeakKeyMap {
public:
    // The value under a live key; null when the key has none or its object is gone.
    template <class K>
    V* find(const K* key) {
        auto it = map_.find(identity(key));
        if (it == map_.end()) return nullptr;
        if (it->second.key.expired()) {
            map_.erase(it);
            return nullptr;
        }
        return &it->second.value;
    }
    template <class K>
    void set(const std::shared_ptr<K>& key, V value) {
        if (!key) return;
        map_.insert_or_assign(identity(key.get()), Entry{std::weak_ptr<const void>(key), std::move(value)});
        if (map_.size() >= 2 * swept_ + 16) sweep();
    }
    template <class K>
    bool remove(const K* key) {
        return map_.erase(identity(key)) > 0;
    }
    // Entries held, dead keys not yet swept included.
    std::size_t size() const { return map_.size(); }
    // Drops the entries of dead keys.
    void sweep() {
        std::erase_if(map_, [](const auto& e) { return e.second.key.expired(); });
        swept_ = map_.size();
    }
    void clear() {
        map_.clear();
        swept_ = 0;
    }

private:
    // The object's own address whatever base it is seen through.
    template <class K>
    static const void* identity(const K* key) {
        if constexpr (std::is_polymorphic_v<K>)
            return key ? dynamic_cast<const void*>(key) : nullptr;
        else
            return key;
    }
    struct Entry {
        std::weak_ptr<const void> key;
        V value;
    };
    std::unordered_map<const void*, Entry> map_;
    std::size_t swept_ = 0;
};

}  // namespace rt
