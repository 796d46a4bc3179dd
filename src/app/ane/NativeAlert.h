#pragma once
// The script side of the device's alert extension (see NativeExtensions.h): one call
// "showAlert" (title, message, button1, callback1, button2, callback2); a null button text
// means no such button, a callback is a function or null. The native side calls the callback
// of the pressed button.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class ExtensionContext;
class Function;
}  // namespace rt

namespace app::ane {

class NativeAlert : public rt::Object, public rt::Singleton<NativeAlert> {
    RT_CLASS(NativeAlert, rt::Object)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit NativeAlert(Token);
    ~NativeAlert() override;

    void showAlert(const rt::String& title, const rt::String& message, const rt::String& button1,
                   const rt::Ref<rt::Function>& callback1, const rt::String& button2,
                   const rt::Ref<rt::Function>& callback2);

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app::ane
