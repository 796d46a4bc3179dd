/*
 * Answers the device's id through a native extension context, and registers a handler that can
 * serve that extension. getDeviceId calls into the context, which runs the handler from
 * installStandIn if that is registered; the handler returns the configured id or falls back to
 * keptId, which reads or creates a file.
 */
#include "app/AirDeviceId.h"

#include <fstream>
#include <random>
#include <sstream>

#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/RuntimeSettings.h"
#include "rt/String.h"

namespace app {

RT_DEFINE_CLASS(AirDeviceId, "app.AirDeviceId") {}

rt::String AirDeviceId::getDeviceId() {
    // Created on first use and again after being disposed, so a dead context is not called.
    if (!context_ || context_->disposed()) context_ = rt::ExtensionContext::createExtensionContext(EXTENSION_ID, u"");
    if (!context_) throw rt::Error(u"the device-id extension is not available");
    return rt::toString(context_->call(u"getDeviceId"));
}

namespace {

// Accepts 1 to 64 ASCII letters, digits, "-" or "_". A missing, empty or damaged file fails this
// test, and keptId then writes a new id.
bool plainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

// The id kept in the storage folder, made and written at the first call.
rt::String keptId() {
    namespace fs = std::filesystem;
    const fs::path file = rt::RuntimeSettings::storageRoot() / "deviceId";
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        if (in) ss << in.rdbuf();
        std::string id = ss.str();
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
        if (plainId(id)) return rt::String::fromUtf8(id);
    }
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    static const char* hex = "0123456789abcdef";
    std::string id;
    // The low four bits pick one digit, so 10 gives "a"; 32 digits hold 128 bits and pass plainId
    // on the next run.
    for (int i = 0; i < 32; ++i) id += hex[gen() & 15];
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Written beside the target and then renamed, so the final name does not show a half-written
    // id.
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        if (!out) throw rt::Error(u"cannot keep the device id in " + rt::String::fromUtf8(file.string()));
    }
    fs::rename(tmp, file, ec);
    if (ec) throw rt::Error(u"cannot keep the device id in " + rt::String::fromUtf8(file.string()));
    return rt::String::fromUtf8(id);
}

}  // namespace

void AirDeviceId::installStandIn(const rt::String& setting) {
    rt::ExtensionContext::registerStandIn(
        EXTENSION_ID, [setting](rt::ExtensionContext&, const rt::String& fn, const std::vector<rt::Value>&) -> rt::Value {
            if (fn != u"getDeviceId") rt::ExtensionContext::noSuchMethod(fn);
            if (!setting.isEmpty()) return rt::Value(setting);
            return rt::Value(keptId());
        });
}

}  // namespace app
