/*
 * Implements the event's copying, its printed form and the reset that starts a dispatch.
 */
#include "rt/Event.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Event, "flash.events.Event") {
    c.getter(u"type", &Event::type)
        .getter(u"bubbles", &Event::bubbles)
        .getter(u"cancelable", &Event::cancelable)
        .getter(u"eventPhase", &Event::eventPhase);
}

Event::Event(const String& type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}

// Passes only the type and flags, so the target, phase and switches of a running dispatch stay
// behind.
Ref<Event> Event::clone() const { return make<Event>(type_, bubbles_, cancelable_); }

String Event::toString() const {
    return formatToString(u"Event", {{u"type", type_},
                                     {u"bubbles", bubbles_},
                                     {u"cancelable", cancelable_},
                                     {u"eventPhase", phase_}});
}

String Event::formatToString(const String& className,
                             std::initializer_list<std::pair<const char16_t*, Value>> fields) const {
    std::u16string out = u"[";
    out += className.view();
    for (const auto& [name, value] : fields) {
        out += u' ';
        out += name;
        out += u'=';
        if (value.isString() && !value.asString().isNull()) {
            out += u'"';
            out += value.asString().view();
            // A null text prints as bare null, which keeps it apart from the quoted text "null".
            out += u'"';
        } else if (value.isString()) {
            out += u"null";
        } else {
            out += rt::toString(value).view();
        }
    }
    out += u']';
    return String(std::move(out));
}

// Lets one event object be dispatched again: without the reset, a stop or a prevented default from
// an earlier dispatch would carry over. The target is a raw pointer, so the event does not keep it
// alive.
void Event::beginDispatch(Object* target) {
    target_ = target;
    currentTarget_ = nullptr;
    phase_ = AT_TARGET;
    stopped_ = stoppedImmediate_ = defaultPrevented_ = false;
}

}  // namespace rt
