#include "game/app/AppPayManager.h"

#include "rt/Function.h"
#include "rt/Stage.h"

namespace game::app {

RT_DEFINE_CLASS(AppPayManager, "game.app.AppPayManager") {}

void AppPayManager::pay(const rt::Ref<rt::Stage>& stage, const rt::String& itemName, std::uint32_t totalfee,
                        const rt::Ref<rt::Function>& completeFun) {
    _calls.push_back({stage, itemName, totalfee, completeFun});
}

}  // namespace game::app
