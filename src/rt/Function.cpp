/*
 * Registers Function for reflection with no members described.
 */
#include "rt/Function.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Function, "Function") {}

const ClassInfo& Function::classInfo() const { return staticClassInfo(); }

}  // namespace rt
