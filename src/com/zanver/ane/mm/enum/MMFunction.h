#pragma once
// The names of the carrier billing context's functions. (The package's last name, "enum", is a
// C++ keyword: the namespace is enum_.)

namespace com::zanver::ane::mm::enum_ {

class MMFunction {
public:
    static constexpr const char16_t* ORDER_FUNCTION = u"ORDER_FUNCTION";
    static constexpr const char16_t* INIT_FUNCTION = u"INIT_FUNCTION";
};

}  // namespace com::zanver::ane::mm::enum_
