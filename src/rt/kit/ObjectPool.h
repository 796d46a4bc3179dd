#pragma once
// Objects handed back for reuse, kept by class: disposeObject returns one to the pool of its
// class (once; a second return of the same object is ignored), getObject takes one out again
// (null when that pool is empty). The pools go at every singleton reset.
//
//   kit::ObjectPool::disposeObject(clip);     // a clip the caller no longer shows
#include <map>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt::kit {

class ObjectPool : public Object, public Singleton<ObjectPool> {
    RT_CLASS(ObjectPool, Object)
public:
    explicit ObjectPool(Token) {}

    static void disposeObject(const Ref<Object>& object);
    // An object of that class name from its pool, or null.
    static Ref<Object> getObject(const String& className);
    // How many objects the pool of that class name holds.
    static std::size_t pooled(const String& className);

private:
    std::map<String, std::vector<Ref<Object>>> pools_;
};

}  // namespace rt::kit
