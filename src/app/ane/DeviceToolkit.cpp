/*
 * Hands a package file's path to the device toolkit extension's installer; the extension's return
 * value is dropped.
 */
#include "app/ane/DeviceToolkit.h"

#include "app/ane/NativeExtensions.h"

namespace app::ane {

RT_DEFINE_CLASS(DeviceToolkit, "app.ane.DeviceToolkit") {}

bool DeviceToolkit::isSupported() { return ane::isSupported(ExtensionIds::DEVICE_TOOLKIT); }

DeviceToolkit::DeviceToolkit(Token) : NativeExtension(ExtensionIds::DEVICE_TOOLKIT) {}

void DeviceToolkit::installAPK(const rt::String& path) { call(u"installAPK", path); }

}  // namespace app::ane
