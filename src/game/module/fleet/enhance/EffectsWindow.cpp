#include "game/module/fleet/enhance/EffectsWindow.h"

#include "game/components/RadioButtonGroup.h"
#include "rt/Singletons.h"

namespace game::module::fleet::enhance {

RT_DEFINE_CLASS(EffectsWindow, "game.module.fleet.enhance.EffectsWindow") {}

namespace {
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
public:
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.enhance.EffectsWindowShared") {}
Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}
}  // namespace

rt::Ref<components::RadioButtonGroup>& EffectsWindow::group() { return shared().group; }

}  // namespace game::module::fleet::enhance
