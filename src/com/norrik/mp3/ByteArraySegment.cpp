/*
 * Records where a frame lies, as given by the caller, and exposes the fields to reflection; the
 * held reference keeps the array alive.
 */
#include "com/norrik/mp3/ByteArraySegment.h"

#include "rt/ByteArray.h"

namespace com::norrik::mp3 {

RT_DEFINE_CLASS(ByteArraySegment, "com.norrik.mp3.ByteArraySegment") {
    c.var(u"start", &ByteArraySegment::start)
        .var(u"length", &ByteArraySegment::length)
        .var(u"byteArray", &ByteArraySegment::byteArray);
}

ByteArraySegment::ByteArraySegment(const rt::Ref<rt::ByteArray>& ba, std::uint32_t start, std::uint32_t length)
    : start(start), length(length), byteArray(ba) {}

}  // namespace com::norrik::mp3
