/*
 * Keeps one process-wide set of device values and generates the static getters and setters that
 * read and write it. Every accessor goes through caps(), which builds the defaults on first use
 * and hooks the singleton reset that restores them.
 */
#include "rt/Capabilities.h"

#include "rt/Singletons.h"

namespace rt {

namespace {

struct Caps {
    String os = u"Linux";
    String version = u"LNX 32,0,0,0";
    String manufacturer = u"Linux";
    double screenResolutionX = 1920;
    double screenResolutionY = 1080;
    double screenDPI = 96;
    String language = u"en";
    bool isDebugger = false;
    String playerType = u"Desktop";
    double pixelAspectRatio = 1;
    String touchscreenType = u"none";
    bool hooked = false;
};

Caps& caps() {
    static Caps c;
    if (!c.hooked) {
        c.hooked = true;
        // Assigning a fresh Caps also clears hooked, so the next caps() call registers the
        // callback again.
        Singletons::onReset([] { caps() = Caps{}; });
    }
    return c;
}

}  // namespace

// `name` is pasted both as the Capabilities method and as the Caps field, so the two must be
// spelled alike. Setters store the value unchecked.
#define RT_CAPABILITY(Type, name, Setter)                   \
    Type Capabilities::name() { return caps().name; }       \
    void Capabilities::Setter(Type v) { caps().name = v; }
#define RT_CAPABILITY_TEXT(name, Setter)                                 \
    String Capabilities::name() { return caps().name; }                  \
    void Capabilities::Setter(const String& v) { caps().name = v; }

RT_CAPABILITY_TEXT(os, setOs)
RT_CAPABILITY_TEXT(version, setVersion)
RT_CAPABILITY_TEXT(manufacturer, setManufacturer)
RT_CAPABILITY(double, screenResolutionX, setScreenResolutionX)
RT_CAPABILITY(double, screenResolutionY, setScreenResolutionY)
RT_CAPABILITY(double, screenDPI, setScreenDPI)
RT_CAPABILITY_TEXT(language, setLanguage)
RT_CAPABILITY(bool, isDebugger, setIsDebugger)
RT_CAPABILITY_TEXT(playerType, setPlayerType)
RT_CAPABILITY(double, pixelAspectRatio, setPixelAspectRatio)
RT_CAPABILITY_TEXT(touchscreenType, setTouchscreenType)

#undef RT_CAPABILITY
#undef RT_CAPABILITY_TEXT

}  // namespace rt
