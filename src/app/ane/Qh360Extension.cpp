/*
 * Passes the 360 platform operations to the extension, one call of the same name each. No method
 * returns a value, so callers follow the outcome through the status events dispatched from this
 * object.
 */
#include "app/ane/Qh360Extension.h"

namespace app::ane {

RT_DEFINE_CLASS(Qh360Extension, "app.ane.Qh360Extension") {}

bool Qh360Extension::isSupported() { return ane::isSupported(ExtensionIds::QH360); }

Qh360Extension::Qh360Extension(Token) : NativeExtension(ExtensionIds::QH360) {}

void Qh360Extension::Qh360Init(const rt::String& rate, const rt::String& notifyURL, const rt::String& tokenURL,
                               const rt::String& userInfoURL) {
    call(u"Qh360Init", rate, notifyURL, tokenURL, userInfoURL);
}
void Qh360Extension::Qh360LogIn(bool landscape, bool transparentBackground) {
    call(u"Qh360LogIn", landscape, transparentBackground);
}
void Qh360Extension::Qh360EnterBBS(int value) { call(u"Qh360EnterBBS", value); }
void Qh360Extension::Qh360ExitGame(int value) { call(u"Qh360ExitGame", value); }
void Qh360Extension::Qh360Pay(bool visible, const rt::String& userName, const rt::String& userId,
                              const rt::String& productName, const rt::String& amount, const rt::String& extra) {
    // The order of the six values is the order the extension receives. The amount goes over as the
    // caller's own text, with no conversion here, so it must already be in the form the SDK takes.
    call(u"Qh360Pay", {rt::Value(visible), rt::Value(userName), rt::Value(userId), rt::Value(productName),
                       rt::Value(amount), rt::Value(extra)});
}

}  // namespace app::ane
