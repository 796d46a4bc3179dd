/*
 * Exposes the 91 platform SDK as same-named extension calls and converts the immediate return
 * values to plain C++ types. Those values are only the direct reply to a call; what the SDK
 * reports later comes as status events.
 */
#include "app/ane/NdCommplatform.h"

namespace app::ane {

RT_DEFINE_CLASS(NdCommplatform, "app.ane.NdCommplatform") {}

namespace {
// Anything but a boolean, null included, counts as false.
bool boolOf(const rt::Value& v) { return v.isBoolean() && v.asBoolean(); }
// Numbers are not converted: a reply of 12345 as a number gives an empty text, not "12345".
rt::String textOf(const rt::Value& v) { return v.isString() ? v.asString() : rt::String(u""); }
}  // namespace

bool NdCommplatform::isSupported() { return ane::isSupported(ExtensionIds::ND91); }

NdCommplatform::NdCommplatform(Token) : NativeExtension(ExtensionIds::ND91) {}

void NdCommplatform::ndSetScreenOrientation(int orientation) { call(u"ndSetScreenOrientation", orientation); }
void NdCommplatform::ndSetRestartWhenSwitchAccount(bool restart) { call(u"ndSetRestartWhenSwitchAccount", restart); }
void NdCommplatform::init91SDK(std::uint32_t appId, const rt::String& appKey, int versionCheck) {
    // A double holds every uint32 exactly, so an id above the int32 range, such as 3000000000,
    // keeps its value.
    call(u"init91SDK", static_cast<double>(appId), appKey, versionCheck);
}
// The empty braces choose the overload taking a vector, as the variadic one needs at least one
// argument.
void NdCommplatform::ndLogin() { call(u"ndLogin", {}); }
int NdCommplatform::ndUserFeedBack() { return rt::toInt32(call(u"ndUserFeedBack", {})); }
void NdCommplatform::ndExit() { call(u"ndExit", {}); }
int NdCommplatform::ndUniPayForCoin(const rt::String& orderId, std::int32_t amount, const rt::String& description) {
    return rt::toInt32(call(u"ndUniPayForCoin", orderId, amount, description));
}
rt::String NdCommplatform::ndGetSessionId() { return textOf(call(u"ndGetSessionId", {})); }
rt::String NdCommplatform::ndGetLoginUin() { return textOf(call(u"ndGetLoginUin", {})); }
rt::String NdCommplatform::ndGetNickName() { return textOf(call(u"ndGetNickName", {})); }
bool NdCommplatform::ndIsLogin() { return boolOf(call(u"ndIsLogin", {})); }
void NdCommplatform::ndToolBarShow(int position) { call(u"ndToolBarShow", position); }
void NdCommplatform::ndSetOnPlatformBackground() { call(u"ndSetOnPlatformBackground", {}); }
bool NdCommplatform::ndCheckAppOnForeground() { return boolOf(call(u"ndCheckAppOnForeground", {})); }
void NdCommplatform::ndPause() { call(u"ndPause", {}); }

}  // namespace app::ane
