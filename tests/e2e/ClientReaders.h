#pragma once
// A block no value object's maker took (its maker does not tell of its rows, or a command, a
// model or a window reads it by hand, or a window makes a value object of it later) is held to
// the readers of its key in the client's sources: each function body of src/game that reads the
// key by name (u"queues"), or, when the block stands in a member its parent's class declares,
// reads that member (cd->queues); with the functions of their own file those bodies call. The
// names such a block may give are the names those bodies read by hand (their u"name" texts) and
// the names every value object they make (X::getInstanceByObject, listOf<X>, make<X>) reads.
//
//   const Readers& readers = readersOf("queues", {&CoolDownVO::staticClassInfo()});
//   readers.readsByHand("left_time") || (a value object of readers.makes reads it)
#include <cctype>
#include <cstddef>
#include <set>
#include <string>

#include "rt/Reflection.h"

namespace testsupport::clientreaders {

// A character of a C++ name.
inline bool identifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// The function bodies that read a key, and the value objects they make of it.
struct Readers {
    std::set<std::size_t> bodies;
    std::set<const rt::ClassInfo*> makes;

    bool any() const { return !bodies.empty(); }
    // Whether one of the bodies reads the name by hand (a u"name" text).
    bool readsByHand(const std::string& key) const;
    // The source file of the first body ("src/game/...").
    const std::string& firstFile() const;
};

// The readers of a block standing under key, in an object made into one of parents' classes
// (none: the key alone); found once for each key and parents.
const Readers& readersOf(const std::string& key, const std::set<const rt::ClassInfo*>& parents);

}  // namespace testsupport::clientreaders
