#pragma once
// Raised by a pager with the page (from 1) it turns to.
#include <cstdint>

#include "rt/Event.h"

namespace game::events::core {

class PageEvent : public rt::Event {
    RT_CLASS(PageEvent, rt::Event)
public:
    static constexpr const char16_t* FLIP = u"flip";

    std::int32_t currentPage = 0;

    PageEvent(const rt::String& type, std::int32_t currentPage)
        : rt::Event(type, false, false), currentPage(currentPage) {}
    rt::Ref<rt::Event> clone() const override { return rt::make<PageEvent>(type(), currentPage); }
};

}  // namespace game::events::core
