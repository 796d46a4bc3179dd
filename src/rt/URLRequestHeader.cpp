/*
 * Makes the header class constructible and its two fields reachable through reflection.
 */
#include "rt/URLRequestHeader.h"

namespace rt {

RT_DEFINE_CLASS(URLRequestHeader, "flash.net.URLRequestHeader") {
    c.var(u"name", &URLRequestHeader::name).var(u"value", &URLRequestHeader::value).constructible();
}

}  // namespace rt
