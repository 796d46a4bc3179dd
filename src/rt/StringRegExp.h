#pragma once
// The String operations that take a pattern, with ECMAScript semantics on code units:
// match, replace, search and split by a RegExp, and replace of a literal String pattern.
//
// Replacement texts understand $$ ("$"), $& (the match), $` (the text before it), $' (the text
// after it) and $1…$99: two digits name a group when that group exists, otherwise the first
// digit names the group and the second stays a digit; a "$n" naming no group stays as written.
// A function replacer gets (match, group 1…n (undefined when a group did not take part),
// index, subject) and gives the replacement text.
#include <functional>
#include <vector>

#include "rt/RegExp.h"

namespace rt {

class Function;

using Replacer = std::function<String(const std::vector<Value>& args)>;

// Global: every match's text (an Array) or null when there is none; lastIndex ends at 0.
// Non-global: as re.exec(s).
Ref<Array> match(const String& s, RegExp& re);

// Global: every match replaced, lastIndex ends at 0; otherwise the first match only.
String replace(const String& s, RegExp& re, const String& replacement);
String replace(const String& s, RegExp& re, const Replacer& replacer);
String replace(const String& s, RegExp& re, const Function& replacer);  // result by toString
// The first occurrence of a literal pattern.
String replace(const String& s, const String& pattern, const String& replacement);
String replace(const String& s, const String& pattern, const Replacer& replacer);
String replace(const String& s, const String& pattern, const Function& replacer);

// The index of the first match, or -1; lastIndex and the global flag play no part.
int search(const String& s, const RegExp& re);

// Splits around the matches; captured groups are spliced in between the parts (a group that did
// not take part gives a null String). An empty match at the place where the last part began does
// not split. limit < 0: no limit; otherwise at most limit items.
std::vector<String> split(const String& s, const RegExp& re, int limit = -1);

}  // namespace rt
