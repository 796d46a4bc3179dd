#pragma once
// The script side of the device toolkit's intent facility (see NativeExtensions.h): the
// package installer, one call "installAPK" with the package file's full path.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class ExtensionContext;
}

namespace app::ane {

class DeviceToolkit : public rt::Object, public rt::Singleton<DeviceToolkit> {
    RT_CLASS(DeviceToolkit, rt::Object)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit DeviceToolkit(Token);
    ~DeviceToolkit() override;

    void installAPK(const rt::String& path);

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app::ane
