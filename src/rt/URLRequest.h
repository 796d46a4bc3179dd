#pragma once
// flash.net.URLRequest: what to load (url, method, data, contentType, requestHeaders).
//
// data: a String (sent as UTF-8), a ByteArray (raw bytes), a URLVariables (encoded as query
// text) or any other value (its text form). A GET appends a String or URLVariables data to
// the URL's query; POST and PUT send it as the body, with the runtime's default Content-Type
// "application/x-www-form-urlencoded" when contentType is null.
#include <vector>

#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace rt {

class URLRequestHeader;

class URLRequest : public Object {
    RT_CLASS(URLRequest, Object)
public:
    static constexpr const char16_t* kDefaultContentType = u"application/x-www-form-urlencoded";

    URLRequest() = default;
    explicit URLRequest(const String& url) : url(url) {}

    String url;  // null until set
    Value data;  // null/undefined: no data
    // null: the default for a body ("application/x-www-form-urlencoded").
    String contentType;
    std::vector<Ref<URLRequestHeader>> requestHeaders;
    bool followRedirects = true;

    const String& method() const { return method_; }
    // One of URLRequestMethod (case-insensitive, stored upper-case); anything else throws
    // ArgumentError 2008.
    void setMethod(const String& m);

    // ---- for the loaders ----
    // The URL to fetch: url plus, for GET/HEAD/DELETE/OPTIONS, the query from data.
    String effectiveURL() const;
    // Whether the method sends a body (POST, PUT).
    bool sendsBody() const;
    // The body bytes for POST/PUT (empty without data).
    std::string bodyBytes() const;
    // The Content-Type that goes with the body.
    String effectiveContentType() const;

private:
    String method_ = u"GET";
};

}  // namespace rt
