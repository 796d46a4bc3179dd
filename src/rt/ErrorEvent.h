/*
 * Declares a text event that also carries an error number, fixed at construction and readable
 * through a getter.
 */
#pragma once
#include <cstdint>

#include "rt/TextEvent.h"

namespace rt {

class ErrorEvent : public TextEvent {
    RT_CLASS(ErrorEvent, TextEvent)
public:
    static constexpr const char16_t* ERROR = u"error";

    explicit ErrorEvent(const String& type, bool bubbles = false, bool cancelable = false,
                        const String& text = String::empty(), std::int32_t id = 0)
        : TextEvent(type, bubbles, cancelable, text), errorID_(id) {}

    std::int32_t errorID() const { return errorID_; }

    Ref<Event> clone() const override;
    String toString() const override;

protected:
    // "[ClassName type=… bubbles=… cancelable=… eventPhase=… text=… errorID=…]"
    String describe(const char16_t* className) const;

private:
    // Has no setter; clone must pass it on explicitly, or the copy would fall back to 0.
    std::int32_t errorID_ = 0;
};

}  // namespace rt
