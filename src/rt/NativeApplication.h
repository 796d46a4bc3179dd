#pragma once
// flash.desktop.NativeApplication: the application object (one per run, fresh after every
// singleton reset).
//
// - ACTIVATE / DEACTIVATE: activate() and deactivate() are the seams the window (or a test)
//   drives; each dispatches only on a change. The application starts active.
// - EXITING (cancelable): requestExit() is the seam for a close request from outside (the
//   window's close button, a signal). It dispatches EXITING; unless a listener prevents it,
//   the application exits with code 0.
// - exit(code): recorded (exitRequested(), exitCode()) and stops the event loop's run(); it does
//   not dispatch EXITING, as the platform's exit does not.
// - applicationDescriptor: settable; by default the "application.xml" of the application
//   folder, or a minimal descriptor when there is none or it does not parse.
#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace rt {

class XML;

class NativeApplication : public EventDispatcher, public Singleton<NativeApplication> {
    RT_CLASS(NativeApplication, EventDispatcher)
public:
    static constexpr const char16_t* kRuntimeVersion = u"32.0.0.0";

    explicit NativeApplication(Token) {}

    void activate();
    void deactivate();
    bool active() const { return active_; }

    // Dispatches EXITING; true when nobody prevented it (the application then exits with 0).
    bool requestExit();
    void exit(int errorCode = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // "normal" or "keepAwake" (recorded).
    String systemIdleMode = u"normal";
    String runtimeVersion() const { return kRuntimeVersion; }

    Ref<XML> applicationDescriptor();
    void setApplicationDescriptor(const Ref<XML>& descriptor);

private:
    bool active_ = true;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    Ref<XML> descriptor_;
};

}  // namespace rt
