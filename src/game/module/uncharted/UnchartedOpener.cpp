// The uncharted waters' opener, registered with the UI manager's opener table.
#include "game/module/uncharted/UnchartedOpener.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/common/OpenerCall.h"

namespace game::module::uncharted {

namespace {

using common::UIManager;

// Constructing this object at namespace scope is what enters the row, so no other code here refers
// to it. beforeLoad passes a null background to the manager.
const UIManager::Opener unchartedOpener{UIManager::OpenerRow{
    .key = u"uncharted",
    .libraries = {{u"unchartedView", u"0020160"}, {u"uncharted", u"0020159"}},
    .className = common::Constants::MN_UNCHARTED,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::UNCHARTED,
    .slot = UIManager::slot(&UIManager::Modules::uncharted),
    .skip = UIManager::skipInScene(common::SceneName::UNCHARTED),
    .beforeLoad = [](UIManager& m) { m.background(nullptr); },
}};

}  // namespace

// The second argument has to equal the row's key above, as it is what links this call to that row.
void showUncharted() { common::opener::show("showUncharted", u"uncharted"); }

}  // namespace game::module::uncharted
