#pragma once
// navigateToURL: asks the system to open a page. Every call is recorded (tests read the
// record: address, window, method and body); only http and https addresses are handed to the opener, anything else is recorded
// as refused. The default opener does nothing (headless); the client installs one.
#include <functional>
#include <string>
#include <vector>

#include "rt/Object.h"

namespace rt {

class URLRequest;

// Whether url is an http or https address (the scheme in any case): the only pages the client
// hands to the system or fetches into a page view.
bool isWebAddress(const String& url);

// A null request throws TypeError 2007.
void navigateToURL(const Ref<URLRequest>& request, const String& window = String::null());

struct NavigationRecord {
    String url;     // the effective URL (GET data appended)
    String window;  // as passed (null when none)
    bool opened = false;
    String method;     // "GET", "POST", ...
    std::string body;  // what a POST or PUT sends (its data encoded); empty otherwise
};

class Navigation {
public:
    using Opener = std::function<void(const std::string& utf8Url, const String& window)>;
    // The calls since the last reset (Singletons::reset clears them), in order.
    static const std::vector<NavigationRecord>& records();
    static void clearRecords();
    // Replaces the opener (null: none). Kept across resets.
    static void setOpener(Opener opener);
};

}  // namespace rt
