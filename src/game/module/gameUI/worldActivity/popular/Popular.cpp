#include "game/module/gameUI/worldActivity/popular/Popular.h"

namespace game::module::gameUI::worldActivity::popular {
RT_DEFINE_CLASS(Popular, "game.module.gameUI.worldActivity.popular.Popular") { c.implements<IPopular>(); }
}
