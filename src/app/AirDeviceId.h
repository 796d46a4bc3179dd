#pragma once
// The device-id extension: getDeviceId() asks the native extension "com.wyb.AirDeviceId" for
// the device's id. On this platform the extension is the stand-in installStandIn() registers:
// it answers the id given in the settings, or else one generated at the first call and kept in
// the file "deviceId" of the storage folder, so a device keeps its id across runs.
//
// getDeviceId() throws rt::Error when no extension is registered, or when the stand-in can
// neither read nor keep the id (callers post the error and go on without an id).
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace app {

class AirDeviceId : public rt::Object, public rt::Singleton<AirDeviceId> {
    RT_CLASS(AirDeviceId, rt::Object)
public:
    static constexpr const char16_t* EXTENSION_ID = u"com.wyb.AirDeviceId";

    explicit AirDeviceId(Token) {}

    rt::String getDeviceId();

    // Registers the stand-in (until the next registry reset). An empty setting: the kept id.
    static void installStandIn(const rt::String& setting);

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app
