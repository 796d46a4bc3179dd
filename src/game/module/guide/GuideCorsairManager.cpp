/*
 * Claims the guide's step for the corsair scene when the main model and the target agree on it,
 * then points the arrow.
 */
#include "game/module/guide/GuideCorsairManager.h"

#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/corsair/ICorsair.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideCorsairManager, "game.module.guide.GuideCorsairManager") {}

using common::Common;
using common::SceneName;

bool GuideCorsairManager::isGotoGuideCorsairManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    // The target's scene is text, so the scene number is converted for the comparison; an open
    // window or a target with a tab belongs to another step.
    if (static_cast<std::uint32_t>(_main->nowScene()) != SceneName::CORSAIR || hasWindow() || !t->tab.isEmpty() ||
        t->scene != rt::numberToString(SceneName::CORSAIR))
        return false;
    const auto ui = Common::ui();
    const auto corsair = ui->getCorsair();
    if (!corsair) return false;
    // A missing point still claims the step and leaves the arrow as it was.
    if (const auto p = corsair->getAttackPoint()) arrowAt(p, u"040266");
    return true;
}

}  // namespace game::module::guide
