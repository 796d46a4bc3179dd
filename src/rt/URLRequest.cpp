/*
 * Works out what a request sends from its method and data. setMethod admits a fixed set of
 * methods, and sendsBody splits them in two: for POST and PUT the data goes out through bodyBytes,
 * for the others effectiveURL folds it into the query. The results are computed from the current
 * fields on each call, so later changes to url or data show up in the next one.
 */
#include "rt/URLRequest.h"

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/URLRequestHeader.h"
#include "rt/URLRequestMethod.h"
#include "rt/URLVariables.h"

namespace rt {

RT_DEFINE_CLASS(URLRequest, "flash.net.URLRequest") {
    c.var(u"url", &URLRequest::url)
        .var(u"data", &URLRequest::data)
        .var(u"contentType", &URLRequest::contentType)
        .var(u"followRedirects", &URLRequest::followRedirects)
        .accessor(u"method", &URLRequest::method, &URLRequest::setMethod)
        .constructible();
}

void URLRequest::setMethod(const String& m) {
    const String up = m.toUpperCase();
    for (const char16_t* ok : {URLRequestMethod::GET, URLRequestMethod::POST, URLRequestMethod::PUT,
                               URLRequestMethod::DELETE, URLRequestMethod::HEAD,
                               URLRequestMethod::OPTIONS}) {
        if (up == String(ok)) {
            method_ = up;
            return;
        }
    }
    throw ArgumentError(u"Parameter method must be one of the accepted values.", 2008);
}

bool URLRequest::sendsBody() const {
    return method_ == String(URLRequestMethod::POST) || method_ == String(URLRequestMethod::PUT);
}

String URLRequest::effectiveURL() const {
    if (sendsBody() || data.isNullish()) return url;
    String query;
    if (auto vars = data.as<URLVariables>()) {
        query = vars->toString();
    } else if (data.isString()) {
        query = data.asString();
    } else {
        return url;  // bytes and other values are not put into a query
    }
    if (query.isEmpty()) return url;
    String base = url.isNull() ? String::empty() : url;
    // With url "p?x=1" and data "y=2" this gives "p?x=1&y=2"; with url "p" it gives "p?y=2".
    return base + (base.contains(u"?") ? u"&" : u"?") + query;
}

std::string URLRequest::bodyBytes() const {
    if (data.isNullish()) return {};
    if (data.isString()) return data.asString().toUtf8();
    if (auto bytes = data.as<ByteArray>()) return std::string(bytes->view());
    // The rt:: is needed, since inside the class a plain toString would find the member inherited
    // from Object.
    return rt::toString(data).toUtf8();
}

String URLRequest::effectiveContentType() const {
    return contentType.isNull() ? String(kDefaultContentType) : contentType;
}

}  // namespace rt
