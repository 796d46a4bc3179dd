/*
 * Keeps a vector per qualified class name and uses it as a stack, so the object returned last is
 * handed out first. A pool shares ownership of an object until getObject pops it.
 */
#include "rt/kit/ObjectPool.h"

#include <algorithm>

#include "rt/Reflection.h"

namespace rt::kit {

RT_DEFINE_CLASS(ObjectPool, "ghostcat.util.core.ObjectPool") {}

void ObjectPool::disposeObject(const Ref<Object>& object) {
    if (!object) return;
    auto& pool = getInstance()->pools_[getQualifiedClassName(object)];
    // Without this search, an object disposed twice could be handed to two callers.
    if (std::find(pool.begin(), pool.end(), object) == pool.end()) pool.push_back(object);
}

Ref<Object> ObjectPool::getObject(const String& className) {
    auto& pools = getInstance()->pools_;
    auto it = pools.find(className);
    if (it == pools.end() || it->second.empty()) return nullptr;
    Ref<Object> object = it->second.back();
    it->second.pop_back();
    return object;
}

std::size_t ObjectPool::pooled(const String& className) {
    auto& pools = getInstance()->pools_;
    auto it = pools.find(className);
    return it == pools.end() ? 0 : it->second.size();
}

}  // namespace rt::kit
