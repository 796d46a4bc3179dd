#pragma once
// How the partner records read a source object by hand: a number as unsigned (a missing key
// gives 0), a flag by truthiness, a text (a missing key gives a null text, which is not ""),
// and whether the object holds a key itself. A null source fails at once with the
// null-reference error naming what was being read; any other value that is not an object
// reads as an object without keys.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::vo::partners::read {

class Source {
public:
    Source(const rt::Value& object, const char16_t* what);

    bool has(const char16_t* key) const;
    rt::Value get(const char16_t* key) const;
    std::uint32_t uint(const char16_t* key) const;
    bool flag(const char16_t* key) const;
    rt::String text(const char16_t* key) const;

private:
    rt::Ref<rt::DynObject> _row;
};

// Whether v is a number, or a text of one, other than 0 ("", "0" and 0 count as 0).
bool isNonZero(const rt::Value& v);

}  // namespace game::vo::partners::read
