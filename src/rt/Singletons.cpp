#include "rt/Singletons.h"

namespace rt {

std::vector<std::function<void()>>& Singletons::hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

void Singletons::onReset(std::function<void()> fn) { hooks().push_back(std::move(fn)); }

void Singletons::reset() {
    ++generation_;
    if (generation_ == 0) generation_ = 1;
    // A hook may register new hooks (a destructor reaching another singleton): run until none.
    while (!hooks().empty()) {
        std::vector<std::function<void()>> run;
        run.swap(hooks());
        for (auto it = run.rbegin(); it != run.rend(); ++it) (*it)();
    }
}

}  // namespace rt
