#pragma once
// The script side of the 360 platform SDK (see NativeExtensions.h): each operation one call of
// the same name; every report of the SDK arrives as a StatusEvent dispatched from this object
// (code: what is reported, level: its value as text).
#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane {

class Qh360Extension : public NativeExtension, public rt::Singleton<Qh360Extension> {
    RT_CLASS(Qh360Extension, NativeExtension)
public:
    static bool isSupported();
    // Opens the extension's context; the "not supported" Error without it.
    explicit Qh360Extension(Token);

    void Qh360Init(const rt::String& rate, const rt::String& notifyURL, const rt::String& tokenURL,
                   const rt::String& userInfoURL);
    void Qh360LogIn(bool landscape, bool transparentBackground);
    void Qh360EnterBBS(int value);
    void Qh360ExitGame(int value);
    void Qh360Pay(bool visible, const rt::String& userName, const rt::String& userId, const rt::String& productName,
                  const rt::String& amount, const rt::String& extra);
};

}  // namespace app::ane
