/*
 * Claims the guide's step for the church's blessing tab and points the arrow where the church
 * says. A false result leaves the step to other managers.
 */
#include "game/module/guide/GuideBlessManager.h"

#include "game/common/Common.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/church/IChurch.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideBlessManager, "game.module.guide.GuideBlessManager") {}

using common::Common;
using common::WindowName;

bool GuideBlessManager::isGotoGuideBlessManager() {
    if (!ready()) return false;
    if (!target()) {
        hideGuide();
        return false;
    }
    if (!hasWindow() || !onTab(WindowName::CHURCH_BLESS_TAB)) return false;
    const auto ui = Common::ui();
    const auto church = ui->iChurch();
    if (!church) return false;
    const auto p = church->getBlessPoint();
    if (!p) return false;
    arrowAt(p, u"040253");
    return true;
}

// Under a blessing target this hides nothing, because the discovery manager's scene test needs a
// target with an empty tab.
void GuideBlessManager::hideDiscoverGuide() { GuideDiscoverManager::getInstance()->hideDiscoverGuide(); }

}  // namespace game::module::guide
