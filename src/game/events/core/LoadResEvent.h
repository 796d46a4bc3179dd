#pragma once
// The events of the resource loader queue, dispatched on the queue object itself: an item
// started or is downloading (PROGRESS), an item is in the cache (FINISH), the queue was given
// up or could not fetch an item (ERROR), the queue has no item left (COMPLETE).
#include <cstdint>

#include "rt/Event.h"

namespace game::events::core {

class LoadResEvent : public rt::Event {
    RT_CLASS(LoadResEvent, rt::Event)
public:
    static constexpr const char16_t* FINISH = u"loadResFinish";
    static constexpr const char16_t* ERROR = u"loadResError";
    static constexpr const char16_t* COMPLETE = u"loadResComplete";
    static constexpr const char16_t* PROGRESS = u"loadResProgress";

    // The number of items of the current load call.
    std::uint32_t sum = 0;
    // Download speed in kilobytes per second.
    std::int32_t speed = 0;
    // The 1-based position of the current item within the load call.
    std::uint32_t now = 0;
    // The item's name.
    rt::String name;
    // What the loading bar shows for the item: its caption, or its name when it has none.
    rt::String caption;
    // The fraction of the load call done, 0 to 1.
    double progress = 0;

    explicit LoadResEvent(const rt::String& type, const rt::String& name = u"", double progress = 0,
                          std::int32_t speed = 0, std::uint32_t sum = 0, std::uint32_t now = 0);

    rt::Ref<rt::Event> clone() const override;
    rt::String toString() const override;
};

}  // namespace game::events::core
