#include "game/module/church/BlessState.h"

#include "game/module/church/BlessTab.h"

namespace game::module::church {

bool skipsChurchMovie() { return BlessTab::isSikpChurchMc(); }

}  // namespace game::module::church
