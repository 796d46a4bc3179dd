#pragma once
// The script side of the device's alert extension (see NativeExtensions.h): one call
// "showAlert" (title, message, button1, callback1, button2, callback2); a null button text
// means no such button, a callback is a function or null. The native side calls the callback
// of the pressed button.
#include "app/ane/NativeExtensions.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app::ane {

class NativeAlert : public NativeExtension, public rt::Singleton<NativeAlert> {
    RT_CLASS(NativeAlert, NativeExtension)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit NativeAlert(Token);

    void showAlert(const rt::String& title, const rt::String& message, const rt::String& button1,
                   const rt::Ref<rt::Function>& callback1, const rt::String& button2,
                   const rt::Ref<rt::Function>& callback2);
};

}  // namespace app::ane
