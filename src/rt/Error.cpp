/*
 * Builds the full text once, at construction, so what() can stay noexcept and return a stored
 * buffer.
 */
#include "rt/Error.h"

#include "rt/Object.h"

namespace rt {

Error::Error(const String& name, const String& message, int errorID)
    : name_(name), message_(message.isNull() ? String::empty() : message), errorID_(errorID) {
    // Must follow the members, which toString reads.
    what_ = toString().toUtf8();
}

String Error::toString() const {
    if (message_.isEmpty()) return name_;
    return name_ + String(u": ") + message_;
}

void throwNullReference() { throw TypeError(messages::nullReference, 1009); }

}  // namespace rt
