#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
    RT_CLASS(HTTPStatusEvent, Event)
public:
    static constexpr const char16_t* HTTP_STATUS = u"httpStatus";
    static constexpr const char16_t* HTTP_RESPONSE_STATUS = u"httpResponseStatus";

    explicit HTTPStatusEvent(const String& type, bool bubbles = false, bool cancelable = false,
                             std::int32_t status = 0, bool redirected = false)
        : Event(type, bubbles, cancelable), redirected(redirected), status_(status) {}

    // 0 when no status was received (the request failed before a reply).
    std::int32_t status() const { return status_; }

    String responseURL;
    // Name and value of each reply header, in arrival order.
    std::vector<std::pair<String, String>> responseHeaders;
    bool redirected = false;

    Ref<Event> clone() const override;
    String toString() const override;

private:
    std::int32_t status_ = 0;
};

}  // namespace rt
