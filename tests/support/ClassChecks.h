#pragma once
// Checks a reflected class against its C++ type: what reflection says a class is must be what
// the C++ object is.
#include <string>
#include <vector>

#include "rt/Reflection.h"

namespace testsupport {

// The faults of cls, one line each (none for a sound class):
//  - it has no C++ type (a class defined at run time, where only C++ classes are expected);
//  - an interface with a base, or with an "interface" that is not one;
//  - a class whose base chain does not end at Object;
//  - for a constructible class, the object it makes: its classInfo() is not cls (a subclass
//    that reports its base), it is not a C++ instance of every class on the reflected base chain
//    and of every reflected interface, or it is a C++ instance of a class in `known` that
//    reflection does not list (a base skipped in RT_CLASS, an interface not declared).
// A constructible class whose constructor fails is not instance-checked.
std::vector<std::string> classFaults(const rt::ClassInfo& cls, const std::vector<const rt::ClassInfo*>& known);

// classFaults of every class in classes, checked against all of them.
std::vector<std::string> classFaults(const std::vector<const rt::ClassInfo*>& classes);

}  // namespace testsupport
