#include "game/module/corps/InnerCorps.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/corps/ICorps.h"
#include "game/module/corps/InnerCorpsFortBar.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"

namespace game::module::corps {

RT_DEFINE_CLASS(InnerCorps, "game.module.corps.InnerCorps") { c.constructible(); }

InnerCorps::InnerCorps() = default;
InnerCorps::~InnerCorps() = default;

void InnerCorps::updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    const auto& ui = common::Common::ui();
    const auto scene = ui ? ui->iCorps() : nullptr;
    if (!vo || !scene || !scene->getInner()) return;
    if (auto bar = scene->innerCorpsFortBar()) bar->updateBossInfo(vo);
    if (vo->life <= 0) scene->setFortImgVisible(false);
}

}  // namespace game::module::corps
