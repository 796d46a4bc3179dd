#pragma once
// The front controller of the item window, on the channel Constants::MN_ITEM. Made at the game
// initialisation (game/GameWiring.h), so the chest, sale and synthesis requests of the chat's
// option menus work before the window first opens. Its nine requests: the inventory list, the
// strengthening, the degrade, the equipment list, the chest, the sale, the synthesis, the
// inheritance preview and the inheritance.
#include "game/mvc/control/FrontController.h"

namespace game::controls {

class ItemController : public mvc::control::FrontController {
    RT_CLASS(ItemController, mvc::control::FrontController)
public:
    ItemController();
};

}  // namespace game::controls
