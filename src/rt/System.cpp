/*
 * Keeps one process-wide switch that a singleton reset clears, reads memory use from Linux's /proc
 * and hands text to the clipboard singleton.
 */
#include "rt/System.h"

#include <unistd.h>

#include <cstdio>

#include "rt/Clipboard.h"
#include "rt/Singletons.h"

namespace rt {

namespace {

struct State {
    bool useCodePage = false;
    bool hooked = false;
};

State& state() {
    static State s;
    if (!s.hooked) {
        // Set before registering, so the hook's own state() call does not register again; a reset
        // clears it too, and the next access registers anew.
        s.hooked = true;
        Singletons::onReset([] { state() = State{}; });
    }
    return s;
}

}  // namespace

double System::totalMemory() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    int got = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    if (got != 2) return 0;
    long page = ::sysconf(_SC_PAGESIZE);
    // statm counts pages: 2560 resident pages of 4096 bytes give 10485760.
    return static_cast<double>(resident) * static_cast<double>(page > 0 ? page : 4096);
}

void System::setClipboard(const String& text) {
    Clipboard::getInstance()->setData(ClipboardFormats::TEXT_FORMAT, Value(text));
}

bool System::useCodePage() { return state().useCodePage; }
void System::setUseCodePage(bool v) { state().useCodePage = v; }

}  // namespace rt
