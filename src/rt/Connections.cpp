#include "rt/Connections.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace rt {

std::size_t Connections::RegistrationHash::operator()(const Record& r) const {
    std::size_t h = std::hash<const void*>()(r.dispatcher) ^ static_cast<std::size_t>(r.capture);
    h = h * 1099511628211u ^ r.id.hash();
    return h * 1099511628211u ^ std::hash<std::u16string_view>()(r.type.view());
}

Connections::~Connections() {
    life_.reset();  // first: dispatches under way skip the listeners guarded by it
    clear();
}

ListenerId Connections::add(EventDispatcher& dispatcher, const String& type, Handler fn,
                            bool useCapture, int priority) {
    return add(dispatcher, type, ListenerId::token(), std::move(fn), EventDispatcher::Life(),
               useCapture, priority);
}

ListenerId Connections::add(EventDispatcher& dispatcher, const String& type, const ListenerId& id,
                            Handler fn, EventDispatcher::Life ownerLife, bool useCapture,
                            int priority) {
    // A live shared owner guards its listener itself (and stays alive while it runs);
    // otherwise this object does.
    EventDispatcher::Life life = std::move(ownerLife);
    if (!EventDispatcher::isSet(life)) {
        if (!life_) life_ = std::make_shared<Object>();
        life = life_;
    }
    ListenerId key =
        dispatcher.addTied(type, id, std::move(fn), useCapture, priority, std::move(life));
    // A registration is recorded once; a record left by a dispatcher that is gone, at the same
    // address, now stands for this one.
    auto [at, added] = records_.insert(
        Record{&dispatcher, type, key, useCapture, dispatcher.lifeToken(), nextOrder_});
    if (added) {
        ++nextOrder_;
        if (records_.size() >= sweepAt_) dropGoneDispatchers();
    } else if (at->dispatcherLife.expired()) {
        at->dispatcherLife = dispatcher.lifeToken();
    }
    return key;
}

void Connections::dropGoneDispatchers() {
    std::erase_if(records_, [](const Record& r) { return r.dispatcherLife.expired(); });
    sweepAt_ = std::max(kFirstSweep, 2 * records_.size());
}

void Connections::remove(EventDispatcher& dispatcher, const String& type, const ListenerId& id,
                         bool useCapture) {
    records_.erase(Record{&dispatcher, type, id, useCapture, {}, 0});
    dispatcher.removeEventListener(type, id, useCapture);
}

void Connections::clear() {
    // Taken out first: whatever a removal sets off finds this object empty. Removed in the
    // order they were made.
    std::vector<Record> records;
    records.reserve(records_.size());
    while (!records_.empty()) records.push_back(std::move(records_.extract(records_.begin()).value()));
    sweepAt_ = kFirstSweep;
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return a.order < b.order; });
    for (const Record& r : records)
        if (!r.dispatcherLife.expired()) r.dispatcher->removeEventListener(r.type, r.id, r.capture);
}

}  // namespace rt
