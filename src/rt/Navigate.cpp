/*
 * Records navigation requests and hands acceptable ones to a replaceable opener. navigateToURL and
 * the Navigation methods share one static state, reached through state(), which also registers the
 * reset hook on first use.
 */
#include "rt/Navigate.h"

#include "rt/Error.h"
#include "rt/Singletons.h"
#include "rt/URLRequest.h"

namespace rt {

namespace {

struct NavigationState {
    std::vector<NavigationRecord> records;
    Navigation::Opener opener;
    bool hooked = false;
};

NavigationState& state() {
    static NavigationState s;
    if (!s.hooked) {
        s.hooked = true;
        Singletons::onReset([] {
            // The records go first and hooked last: a state() call after hooked is cleared would
            // register another hook during the reset.
            state().records.clear();
            state().hooked = false;
        });
    }
    return s;
}

// Control characters and spaces have no place in an address handed to the system.
bool badText(const String& url) {
    for (char16_t c : url.view())
        if (c <= 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

bool isWebAddress(const String& url) {
    const String lower = url.toLowerCase();
    return lower.startsWith(u"http://") || lower.startsWith(u"https://");
}

void navigateToURL(const Ref<URLRequest>& request, const String& window) {
    if (!request) throw TypeError(u"Parameter request must be non-null.", 2007);
    NavigationRecord rec;
    rec.url = request->effectiveURL();
    rec.window = window;
    rec.method = request->method();
    if (request->sendsBody()) rec.body = request->bodyBytes();
    rec.opened = isWebAddress(rec.url) && !badText(rec.url);
    NavigationState& s = state();
    // Stored before the opener runs, so the record stands even if the opener throws. Here opened
    // means the address passed both tests; it is true even with no opener installed.
    s.records.push_back(rec);
    if (rec.opened && s.opener) s.opener(rec.url.toUtf8(), window);
}

const std::vector<NavigationRecord>& Navigation::records() { return state().records; }

void Navigation::clearRecords() { state().records.clear(); }

void Navigation::setOpener(Opener opener) { state().opener = std::move(opener); }

}  // namespace rt
