/*
 * Fills the fleet model's two skills from a nested object of the reply, then passes the books and
 * the cooldown value to the fleet window. The model part comes first and needs no window, so the
 * skills are stored even when none is there.
 */
#include "game/commands/fleet/enhance/GetEnhanceCommand.h"

#include "game/commands/common/ReplyRecords.h"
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
    // The two skills, each read as a skill record: one that is none (no skill_id, a field of
    // another kind, no object) is refused (logged) and the skill held stays.
    common::readReply(u"GetEnhanceCommand", {RECORD.actionText(), data}, u"skills", common::ReplyShape::Object,
                      [&](const rt::Value& value) {
                          const auto kept = value.as<rt::DynObject>();
                          // The nested object is wrapped as a reply of the same action, so the
                          // same reader can check its two keys. They are read one after the other:
                          // a refused "gls" does not keep "yhs" from being stored.
                          const common::ReplyOf skills{RECORD.actionText(), kept};
                          const auto& fleet = model::FleetModelLocator::getInstance();
                          common::readReply(u"GetEnhanceCommand", skills, u"gls", common::ReplyShape::of(common::SKILL),
                                            [&](const rt::Value& skill) { fleet->skillVO = vo::skills::SkillVO::getInstanceByObject(skill); });
                          common::readReply(u"GetEnhanceCommand", skills, u"yhs", common::ReplyShape::of(common::SKILL),
                                            [&](const rt::Value& skill) { fleet->skillVO2 = vo::skills::SkillVO::getInstanceByObject(skill); });
                      });
    const auto& ui = game::common::Common::ui();
    const auto window = ui ? ui->iFleet() : nullptr;
    if (!window) return;
    if (data->hasOwn(u"exps")) window->setStrengBooks(data->get(u"exps").as<rt::Array>());
    if (data->hasOwn(u"cd")) {
        const auto cd = data->get(u"cd").as<rt::DynObject>();
        // A "cd" that is no object or has no exp passes null to the window, whereas a reply
        // without "cd" makes no call. EnhanceExpCommand differs: it skips the call when exp is
        // missing.
        window->setCdExps(cd && cd->hasOwn(u"exp") ? cd->get(u"exp") : rt::Value(rt::null));
    }
}

}  // namespace game::commands::fleet::enhance
