#include "rt/Mouse.h"

namespace rt {

RT_DEFINE_CLASS(Mouse, "flash.ui.Mouse") {}

}  // namespace rt
