#pragma once
// flash.system.Capabilities: what the runtime reports about the device. Every value is a
// settable static (the client's settings, tests); all return to the Linux desktop defaults at a
// singleton reset:
//   os "Linux", version "LNX 32,0,0,0", manufacturer "Linux", screenResolutionX 1920,
//   screenResolutionY 1080, screenDPI 96, language "en", isDebugger false, playerType "Desktop",
//   pixelAspectRatio 1, touchscreenType "none".
#include "rt/String.h"

namespace rt {

class Capabilities {
public:
    static String os();
    static void setOs(const String& v);
    static String version();
    static void setVersion(const String& v);
    static String manufacturer();
    static void setManufacturer(const String& v);
    static double screenResolutionX();
    static void setScreenResolutionX(double v);
    static double screenResolutionY();
    static void setScreenResolutionY(double v);
    static double screenDPI();
    static void setScreenDPI(double v);
    static String language();
    static void setLanguage(const String& v);
    static bool isDebugger();
    static void setIsDebugger(bool v);
    static String playerType();
    static void setPlayerType(const String& v);
    static double pixelAspectRatio();
    static void setPixelAspectRatio(double v);
    static String touchscreenType();
    static void setTouchscreenType(const String& v);
};

}  // namespace rt
