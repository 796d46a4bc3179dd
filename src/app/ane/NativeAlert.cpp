/*
 * Shows the device's alert through a single extension call, with absent texts and callbacks sent
 * as explicit nulls.
 */
#include "app/ane/NativeAlert.h"

#include "app/ane/NativeExtensions.h"
#include "rt/Function.h"

namespace app::ane {

RT_DEFINE_CLASS(NativeAlert, "app.ane.NativeAlert") {}

namespace {

// Null and empty stay distinct: a null button text means no button, while an empty one is still
// sent as a text.
rt::Value orNull(const rt::String& s) { return s.isNull() ? rt::Value(rt::null) : rt::Value(s); }
rt::Value orNull(const rt::Ref<rt::Function>& fn) { return fn ? rt::Value(fn) : rt::Value(rt::null); }

}  // namespace

bool NativeAlert::isSupported() { return ane::isSupported(ExtensionIds::NATIVE_ALERT); }

NativeAlert::NativeAlert(Token) : NativeExtension(ExtensionIds::NATIVE_ALERT) {}

void NativeAlert::showAlert(const rt::String& title, const rt::String& message, const rt::String& button1,
                            const rt::Ref<rt::Function>& callback1, const rt::String& button2,
                            const rt::Ref<rt::Function>& callback2) {
    // All six places are filled, since the native side tells the arguments apart by position.
    call(u"showAlert", {orNull(title), orNull(message), orNull(button1), orNull(callback1), orNull(button2),
                                  orNull(callback2)});
}

}  // namespace app::ane
