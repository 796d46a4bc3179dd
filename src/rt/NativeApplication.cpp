/*
 * Keeps the application's active state, its exit request and its descriptor. A close request
 * passes through requestExit, where a listener may veto it, and then through exit, which records
 * the code and stops the current event loop. The descriptor is built on first demand and kept in
 * descriptor_.
 */
#include "rt/NativeApplication.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rt/EventLoop.h"
#include "rt/RuntimeSettings.h"
#include "rt/XML.h"

namespace rt {

RT_DEFINE_CLASS(NativeApplication, "flash.desktop.NativeApplication") {
    c.var(u"systemIdleMode", &NativeApplication::systemIdleMode)
        .getter(u"runtimeVersion", &NativeApplication::runtimeVersion);
}

namespace {

constexpr const char* kMinimalDescriptor =
    "<application xmlns=\"urn:navalclient:application\"><id>navalclient</id>"
    "<versionNumber>0.0.0</versionNumber></application>";

}  // namespace

void NativeApplication::activate() {
    if (active_) return;
    // Set before the dispatch, so a listener reading active() sees the new state and a nested
    // activate() returns at once.
    active_ = true;
    dispatchEvent(make<Event>(Event::ACTIVATE));
}

void NativeApplication::deactivate() {
    if (!active_) return;
    active_ = false;
    dispatchEvent(make<Event>(Event::DEACTIVATE));
}

bool NativeApplication::requestExit() {
    if (!dispatchEvent(make<Event>(Event::EXITING, false, true))) return false;
    exit(0);
    return true;
}

void NativeApplication::exit(int errorCode) {
    exitRequested_ = true;
    exitCode_ = errorCode;
    // Without a current loop the request is only recorded.
    if (EventLoop* loop = EventLoop::currentIfAny()) loop->stop();
}

Ref<XML> NativeApplication::applicationDescriptor() {
    if (descriptor_) return descriptor_;
    std::filesystem::path p = RuntimeSettings::applicationRoot() / "application.xml";
    std::ifstream in(p, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        try {
            descriptor_ = XML::parseUtf8(ss.str());
        } catch (const Error& e) {
            std::fprintf(stderr, "[NativeApplication] %s does not parse: %s\n", p.string().c_str(), e.what());
        }
    }
    // Reached with a null descriptor_ when the file did not open or its parse threw. Passing null
    // to setApplicationDescriptor brings the next call back through this loading.
    if (!descriptor_) descriptor_ = XML::parseUtf8(kMinimalDescriptor);
    return descriptor_;
}

void NativeApplication::setApplicationDescriptor(const Ref<XML>& descriptor) { descriptor_ = descriptor; }

}  // namespace rt
