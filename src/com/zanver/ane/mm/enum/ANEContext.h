#pragma once
// The context type of the carrier billing extension.

namespace com::zanver::ane::mm::enum_ {

class ANEContext {
public:
    static constexpr const char16_t* MM = u"MM";
};

}  // namespace com::zanver::ane::mm::enum_
