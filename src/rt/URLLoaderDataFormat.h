#pragma once
// How URLLoader hands out a reply: as text, as bytes, or as decoded URL variables.
namespace rt {

struct URLLoaderDataFormat {
    static constexpr const char16_t* BINARY = u"binary";
    static constexpr const char16_t* TEXT = u"text";
    static constexpr const char16_t* VARIABLES = u"variables";
};

}  // namespace rt
