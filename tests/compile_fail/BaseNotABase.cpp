// RT_CLASS naming a class that is not a base of the class does not compile.
// expect: RT_CLASS names a class that is not a base
#include "rt/Reflection.h"

namespace snippet {

class Hull : public rt::Object {
    RT_CLASS(Hull, rt::Object)
};

class Sail : public rt::Object {
#ifdef NAVAL_COMPILE_FAIL
    RT_CLASS(Sail, Hull)
#else
    RT_CLASS(Sail, rt::Object)
#endif
};

RT_DEFINE_CLASS(Hull, "snippet.Hull") {}
RT_DEFINE_CLASS(Sail, "snippet.Sail") {}

}  // namespace snippet
