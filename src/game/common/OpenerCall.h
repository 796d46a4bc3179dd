#pragma once
// What a module's opener (module/<module>/<Module>Opener.h, e.g. church::showChurch) does with
// its call: hands it to the recorder when one is installed, as "name" or "name:a|b|..."
// ("showGovernor:peeragesTab"; the tests' main installs one, the client none), then opens its
// row through the generic opener of the installed manager (Common::ui()->open(key, args)).
// Before the game has set its manager an opener records nothing and opens nothing (the quiet
// manager's open does nothing). An opener whose arguments are its row's fields, in order, does
// both in one call (show); one that records or opens something else calls record and open.
//
//   void showChurch(const rt::String& panelName) {
//       common::opener::show("showChurch", u"church", common::opener::field(u"panelName", panelName));
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::common::opener {

// The hook each opener call is handed to (empty: nothing is formatted or kept), and whether a
// call is to be handed to it now (a hook and the game's manager installed).
std::function<void(const std::string&)>& recorder();
bool recording();

inline std::string text(const rt::String& s) { return s.toUtf8(); }
inline std::string text(const char16_t* s) { return rt::String(s).toUtf8(); }
inline std::string text(bool b) { return b ? "true" : "false"; }
inline std::string text(const std::string& s) { return s; }
template <class N>
std::string text(N n) {
    return std::to_string(n);
}

// "name" or "name:a|b|...".
template <class... A>
std::string call(const char* name, const A&... args) {
    std::string out = name;
    if constexpr (sizeof...(args) > 0) {
        out += ':';
        bool first = true;
        ((out += (first ? "" : "|"), out += text(args), first = false), ...);
    }
    return out;
}

// The call handed to the recorder, formatted only when one is installed.
template <class... A>
void record(const char* name, const A&... args) {
    if (recording()) recorder()(call(name, args...));
}

// The row of that key opened by the installed manager with these arguments (a record of the
// fields; none: null).
using Fields = std::initializer_list<std::pair<const char16_t*, rt::Value>>;
void open(const char16_t* key, Fields fields);
void open(const char16_t* key, const rt::Ref<rt::DynObject>& args);
void open(const char16_t* key);
// A record of the fields.
rt::Ref<rt::DynObject> args(Fields fields);

// One argument of an opener: its field's name and its value (held for the call only).
template <class A>
struct Field {
    const char16_t* name;
    const A& value;
};
template <class A>
Field<A> field(const char16_t* name, const A& value) {
    return {name, value};
}

// The call recorded as name with the fields' values in order, then the row of key opened with
// those fields (none: null).
template <class... A>
void show(const char* name, const char16_t* key, const Field<A>&... fields) {
    record(name, fields.value...);
    if constexpr (sizeof...(fields) == 0) open(key);
    else open(key, {{fields.name, rt::Value(fields.value)}...});
}

}  // namespace game::common::opener
