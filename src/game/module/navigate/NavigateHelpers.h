#pragma once
// The small helpers the chart's files share (Navigate.cpp defines them).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::navigate::navigatehelpers {

const rt::Ref<world::WorldManager>& world();
// The player's harbour (null without the main record).
rt::Ref<vo::harbor::HarborSimpleVO> currentHarbor(const rt::Ref<vo::main::MainVO>& main);
ui::Layout namedEntry(const rt::Ref<rt::XML>& document, const rt::String& name);
// The view the entry names (a sprite without one), named name and placed in parent.
rt::Ref<rt::DisplayObject> viewOf(const ui::Layout& entry, rt::DisplayObjectContainer* parent, const rt::String& name);

}  // namespace game::module::navigate::navigatehelpers
