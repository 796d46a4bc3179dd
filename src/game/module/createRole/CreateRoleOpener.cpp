// The role creation's opener, registered with the UI manager's opener table.
#include "game/module/createRole/CreateRoleOpener.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/createRole/ICreateRole.h"
#include "game/common/OpenerCall.h"

namespace game::module::createRole {

namespace {

using common::UIManager;

// Constructing this constant is what supplies the row, so nothing names it afterwards. Its key has
// to stay the same text that showCreateRole passes.
const UIManager::Opener createRoleOpener{UIManager::OpenerRow{
    .key = u"createRole",
    .libraries = {{u"createRoleView", u"0020126"}, {u"createRole", u"0020125"}},
    .className = common::Constants::MN_CREATE_ROLE,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::CREATE_ROLE,
    .slot = UIManager::slot(&UIManager::Modules::createRole),
    .after =
        [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
            // Sitting inside the lambda, the check is made when the scene is opened, not when the
            // row is built.
            if (common::CommonNew::canCreatRoleShowMovie()) m.isShowMovie(true);
        },
}};

}  // namespace

// The second argument finds the row above by its key.
void showCreateRole() { common::opener::show("showCreateRole", u"createRole"); }

}  // namespace game::module::createRole
