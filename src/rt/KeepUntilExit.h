#pragma once
// For the process's exit: an object handed here is never destroyed (neither by a registry reset
// nor by the exit handlers), so a large structure that is memory alone, such as decoded tables,
// is not torn down object by object when the OS frees the whole process anyway. Only for what
// has no effect when destroyed: files, sockets and stores that must be flushed go as usual.
//
//   rt::keepUntilExit(StaticData::getInstance());  // then rt::Singletons::reset() at exit
#include <memory>

#include "rt/Object.h"

namespace rt {

void keepUntilExit(std::shared_ptr<const void> object);

template <class T>
void keepUntilExit(const Ref<T>& object) {
    keepUntilExit(std::shared_ptr<const void>(object.shared()));
}

}  // namespace rt
