#pragma once
// The client version text and the launch parameters of the running client.
//
// Launch parameters read by the client: "pageURL" (address of the hosting page), "version"
// (version text of the configuration and resource URLs), "fid", "resurl" (root of the resource
// server), "is_qq" and "passkey" (the player's key, sent with every request).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::common {

class Version {
public:
    // The client version text.
    static constexpr const char16_t* VER = u"14.07.07.121|16:00";

    // The launch parameters, set by the boot loader before it reads the configuration object;
    // null until then (and after every registry reset).
    static rt::Ref<rt::DynObject>& initData();

    // A text that differs on every read: the current time in ms followed by a random number in
    // [0, 1) (used as the version of the configuration object, to defeat caches).
    static rt::String random();
    // The text before the last "/" of pageURL followed by "/"; "" when there is no "/". A null
    // address fails with the null-reference error.
    static rt::String getRootUrl(const rt::String& pageURL);
    // Whether the launch parameters carry a non-empty "fid". Fails with the null-reference error
    // while initData is unset.
    static bool hasFid();
    // The digits of VER between its third and its third-last character, read as one integer.
    static std::int32_t getIntVer();
};

}  // namespace game::common
