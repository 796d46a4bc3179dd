/*
 * Reports the loader queue's progress, with its fields readable by name and a clone that keeps
 * them.
 */
#include "game/events/core/LoadResEvent.h"

namespace game::events::core {

RT_DEFINE_CLASS(LoadResEvent, "game.events.core.LoadResEvent") {
    c.var(u"sum", &LoadResEvent::sum)
        .var(u"speed", &LoadResEvent::speed)
        .var(u"now", &LoadResEvent::now)
        .var(u"name", &LoadResEvent::name)
        .var(u"caption", &LoadResEvent::caption)
        .var(u"progress", &LoadResEvent::progress);
}

// The caption starts as the name; a sender with a separate caption sets it afterwards.
LoadResEvent::LoadResEvent(const rt::String& type, const rt::String& name_, double progress_,
                           std::int32_t speed_, std::uint32_t sum_, std::uint32_t now_)
    : rt::Event(type, false, false), sum(sum_), speed(speed_), now(now_), name(name_), caption(name_),
      progress(progress_) {}

rt::Ref<rt::Event> LoadResEvent::clone() const {
    auto copy = rt::make<LoadResEvent>(type(), name, progress, speed, sum, now);
    // The constructor has set the copy's caption to the name, so without this line a caption
    // "Harbour" for item "map1" would turn back into "map1" in the clone.
    copy->caption = caption;
    return copy;
}

// The caption is not part of this text.
rt::String LoadResEvent::toString() const {
    return formatToString(u"LoadResEvent", {{u"type", type()},
                                            {u"name", name},
                                            {u"progress", progress},
                                            {u"speed", speed},
                                            {u"sum", sum},
                                            {u"now", now}});
}

}  // namespace game::events::core
