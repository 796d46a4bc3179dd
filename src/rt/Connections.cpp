#include "rt/Connections.h"

#include <algorithm>

namespace rt {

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
    // Records of dispatchers that are gone go on the way; a registration is recorded once.
    std::erase_if(records_, [](const Record& r) { return r.dispatcherLife.expired(); });
    for (const Record& r : records_)
        if (r.dispatcher == &dispatcher && r.capture == useCapture && r.id == key &&
            r.type.view() == type.view())
            return key;
    records_.push_back(Record{&dispatcher, dispatcher.lifeToken(), type, key, useCapture});
    return key;
}

void Connections::remove(EventDispatcher& dispatcher, const String& type, const ListenerId& id,
                         bool useCapture) {
    std::erase_if(records_, [&](const Record& r) {
        return r.dispatcherLife.expired() ||
               (r.dispatcher == &dispatcher && r.capture == useCapture && r.id == id &&
                r.type.view() == type.view());
    });
    dispatcher.removeEventListener(type, id, useCapture);
}

void Connections::clear() {
    // Taken out first: whatever a removal sets off finds this object empty.
    std::vector<Record> records;
    records.swap(records_);
    for (const Record& r : records)
        if (!r.dispatcherLife.expired()) r.dispatcher->removeEventListener(r.type, r.id, r.capture);
}

}  // namespace rt
