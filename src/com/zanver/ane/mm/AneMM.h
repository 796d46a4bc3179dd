#pragma once
// The entry to the carrier billing extension: whether the device can have it (an operating
// system text with "Linux", that is Android) and the one billing context wrapper, made on first
// use and kept until the next registry reset.
//
// mmContext() fails, keeping nothing, with the TypeError "The native extension is not supported
// on this device!" on a device without "Linux" in its system text, and with ToolBase's TypeError
// when the extension context cannot be made (no stand-in for EXT_ID, as on this desktop).
#include "rt/Object.h"

namespace com::zanver::ane::mm {

namespace contexts {
class MMContext;
}

class AneMM {
public:
    static constexpr const char16_t* EXT_ID = u"com.zanver.ane.mm.android.MMAne";

    static bool isSupported();
    static const rt::Ref<contexts::MMContext>& mmContext();
};

}  // namespace com::zanver::ane::mm
