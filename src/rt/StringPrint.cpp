/*
 * Prints texts in quotes and null without them, so null and empty stay distinct.
 */
#include <ostream>

#include "rt/String.h"

namespace rt {

std::ostream& operator<<(std::ostream& os, const String& s) {
    if (s.isNull()) return os << "<null>";
    return os << '"' << s.toUtf8() << '"';
}

void PrintTo(const String& s, std::ostream* os) { *os << s; }

}  // namespace rt
