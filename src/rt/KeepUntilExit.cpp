#include "rt/KeepUntilExit.h"

#include <vector>

namespace rt {

void keepUntilExit(std::shared_ptr<const void> object) {
    // Never freed, and reachable from here to the end (a leak checker does not count it).
    static auto* kept = new std::vector<std::shared_ptr<const void>>();
    kept->push_back(std::move(object));
}

}  // namespace rt
