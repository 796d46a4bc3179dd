#pragma once
// The script side of the device toolkit's intent facility (see NativeExtensions.h): the
// package installer, one call "installAPK" with the package file's full path.
#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane {

class DeviceToolkit : public NativeExtension, public rt::Singleton<DeviceToolkit> {
    RT_CLASS(DeviceToolkit, NativeExtension)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit DeviceToolkit(Token);

    void installAPK(const rt::String& path);
};

}  // namespace app::ane
