// The cross-server shop window's opener, registered with the UI manager's opener table.
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "game/common/OpenerCall.h"

namespace game::module::kuafushop {

namespace {

using common::UIManager;

// A namespace-level constant, so the row is registered during static initialisation without an
// explicit call. The slot names the Modules field for this window.
const UIManager::Opener kuafuOpener{UIManager::windowRow(u"kuafu", u"kuafushopView", u"0020144", u"kuafushop",
                                                         u"0020143", common::Constants::MN_KUAFUSHOP,
                                                         UIManager::slot(&UIManager::Modules::kuafu))};

}  // namespace

// The "kuafu" key must stay equal to the one in the row above. The panel name travels along as a
// field of the call.
void showKuafuShop(const rt::String& panelName) {
    common::opener::show("showKuafuShop", u"kuafu", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::kuafushop
