/*
 * Holds the per-thread flag, false at first, that AtOnce sets and restores.
 */
#include "rt/LazyRef.h"

namespace rt {

bool& LazyRefs::atOnce() {
    thread_local bool atOnce = false;
    return atOnce;
}

}  // namespace rt
