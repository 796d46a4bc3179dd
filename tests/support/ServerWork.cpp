/*
 * Keeps the busy checks of the running servers in one process-wide table under a mutex, so that
 * servers and the waiting test may use it from different threads.
 */
#include "support/ServerWork.h"

#include <map>
#include <mutex>
#include <utility>

namespace testsupport::serverWork {

namespace {

struct Registry {
    std::mutex mutex;
    std::size_t last = 0;
    std::map<std::size_t, std::function<bool()>> checks;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::size_t add(std::function<bool()> busy) {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Ids count up from 1 and are not reused after a removal.
    r.checks.emplace(++r.last, std::move(busy));
    return r.last;
}

void remove(std::size_t id) {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.checks.erase(id);
}

bool pending() {
    auto& r = registry();
    // The lock is held while the checks run, so remove returns only when no check is running, and
    // a check must not call add or remove itself.
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const auto& [id, busy] : r.checks)
        if (busy()) return true;
    return false;
}

}  // namespace testsupport::serverWork
