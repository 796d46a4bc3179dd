#pragma once
// The small helpers the chart's files share (Navigate.cpp defines them).
#include "rt/Object.h"
#include "rt/String.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class XML;
}  // namespace rt
namespace game::ui {
class Layout;
}
namespace game::vo::harbor {
class HarborSimpleVO;
}
namespace game::vo::main {
class MainVO;
}
namespace game::module::world {
class WorldManager;
}

namespace game::module::navigate::navigatehelpers {

const rt::Ref<world::WorldManager>& world();
// The player's harbour (null without the main record).
rt::Ref<vo::harbor::HarborSimpleVO> currentHarbor(const rt::Ref<vo::main::MainVO>& main);
ui::Layout namedEntry(const rt::Ref<rt::XML>& document, const rt::String& name);
// The view the entry names (a sprite without one), named name and placed in parent.
rt::Ref<rt::DisplayObject> viewOf(const ui::Layout& entry, rt::DisplayObjectContainer* parent, const rt::String& name);

}  // namespace game::module::navigate::navigatehelpers
