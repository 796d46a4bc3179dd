#include "game/commands/fleet/enhance/GetEnhanceCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/FleetModelLocator.h"
#include "game/module/fleet/IFleet.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void GetEnhanceCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (data->hasOwn(u"skills")) {
        if (auto skills = data->get(u"skills").as<rt::DynObject>()) {
            const auto& fleet = model::FleetModelLocator::getInstance();
            if (skills->hasOwn(u"gls")) fleet->skillVO = vo::skills::SkillVO::getInstanceByObject(skills->get(u"gls"));
            if (skills->hasOwn(u"yhs")) fleet->skillVO2 = vo::skills::SkillVO::getInstanceByObject(skills->get(u"yhs"));
        }
    }
    const auto& ui = common::Common::ui();
    const auto window = ui ? ui->iFleet() : nullptr;
    if (!window) return;
    if (data->hasOwn(u"exps")) window->setStrengBooks(data->get(u"exps").as<rt::Array>());
    if (data->hasOwn(u"cd")) {
        const auto cd = data->get(u"cd").as<rt::DynObject>();
        window->setCdExps(cd && cd->hasOwn(u"exp") ? cd->get(u"exp") : rt::Value(rt::null));
    }
}

}  // namespace game::commands::fleet::enhance
