#include "app/ane/DeviceToolkit.h"

#include "app/ane/NativeExtensions.h"
#include "rt/ExtensionContext.h"

namespace app::ane {

RT_DEFINE_CLASS(DeviceToolkit, "app.ane.DeviceToolkit") {}

bool DeviceToolkit::isSupported() { return ane::isSupported(ExtensionIds::DEVICE_TOOLKIT); }

DeviceToolkit::DeviceToolkit(Token) : context_(openContext(ExtensionIds::DEVICE_TOOLKIT)) {}

DeviceToolkit::~DeviceToolkit() = default;

void DeviceToolkit::installAPK(const rt::String& path) { context_->call(u"installAPK", path); }

}  // namespace app::ane
