#pragma once
// One HTTP request header of a URLRequest.
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class URLRequestHeader : public Object {
    RT_CLASS(URLRequestHeader, Object)
public:
    URLRequestHeader() = default;
    URLRequestHeader(const String& name, const String& value) : name(name), value(value) {}

    String name = String::empty();
    String value = String::empty();
};

}  // namespace rt
