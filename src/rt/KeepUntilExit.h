#pragma once
// For the process's exit: a piece handed here is never destroyed (neither by a registry reset
// nor by the exit handlers), so a large structure that is memory alone, such as decoded tables,
// is not torn down piece by piece when the OS frees the whole process anyway. Only for what
// has no effect when destroyed: files, sockets and stores that must be flushed go as usual.
//
//   rt::keepUntilExit(StaticData::getInstance());  // then rt::Singletons::reset() at exit
#include <memory>

#include "rt/Object.h"

namespace rt {

void keepUntilExit(std::shared_ptr<const void> piece);

template <class T>
void keepUntilExit(const Ref<T>& piece) {
    keepUntilExit(std::shared_ptr<const void>(piece.shared()));
}

}  // namespace rt
