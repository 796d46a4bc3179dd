/*
 * Holds the upper-case spellings that URLRequest::setMethod compares an upper-cased argument with;
 * a constant with lower-case letters could not match.
 */
#pragma once
// The request methods URLRequest accepts.
namespace rt {

struct URLRequestMethod {
    static constexpr const char16_t* GET = u"GET";
    static constexpr const char16_t* POST = u"POST";
    static constexpr const char16_t* PUT = u"PUT";
    static constexpr const char16_t* DELETE = u"DELETE";
    static constexpr const char16_t* HEAD = u"HEAD";
    static constexpr const char16_t* OPTIONS = u"OPTIONS";
};

}  // namespace rt
