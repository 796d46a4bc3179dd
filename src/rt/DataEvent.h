/*
 * An event that keeps its payload in the text field inherited from TextEvent, so both names reach
 * one string.
 */
#pragma once
#include "rt/TextEvent.h"

namespace rt {

class DataEvent : public TextEvent {
    RT_CLASS(DataEvent, TextEvent)
public:
    static constexpr const char16_t* DATA = u"data";
    static constexpr const char16_t* UPLOAD_COMPLETE_DATA = u"uploadCompleteData";

    explicit DataEvent(const String& type, bool bubbles = false, bool cancelable = false,
                       const String& data = String::empty())
        : TextEvent(type, bubbles, cancelable, data) {}

    // The payload; the same text as `text`.
    const String& data() const { return text; }
    // Changes text as well, since no second copy of the payload is kept here.
    void setData(const String& d) { text = d; }

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
