/*
 * Stores a watched war's battle report and shows it in the result panel once the panel's resources
 * are ready. result only opens the panel after the report is in the model. showResultPanel takes
 * no report, so it can also be called by itself; it raises the load bar, queues two resources and
 * leaves the rest to one closing step, run by the loader or directly.
 */
#include "game/commands/war/WarWatchCommand.h"

#include <utility>

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/WarModelLocator.h"
#include "game/module/war/WarResultPanel.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/DynObject.h"
#include "rt/XML.h"

namespace game::commands::war {

void WarWatchCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A report that is none opens no panel: the one the model holds is of another war.
    const bool read = common::readReply(u"WarWatchCommand", {RECORD.actionText(), data}, u"battle",
                                        common::ReplyShape::of(common::WAR_BATTLE), [](const rt::Value& battle) {
                                            model::WarModelLocator::getInstance()->warVO->warBattle =
                                                vo::war::WarBattleVO::getInstance(battle);
                                        });
    if (read) showResultPanel();
}

void showResultPanel() {
    const auto& ui = game::common::Common::ui();
    if (ui) ui->showLoadBar();
    const auto& res = game::common::CommonNew::res();
    const auto& config = game::common::CommonNew::config();
    if (res && config) {
        // Each pair joins a language label, whose text becomes the resource's name, to the config
        // entry that supplies its url and version: "0020172" names the "warView" entry, "0020173"
        // the "war" entry.
        for (const auto& [labelId, resId] : {std::pair{u"0020172", u"warView"}, std::pair{u"0020173", u"war"}}) {
            // A name the loader already knows is not queued again.
            const rt::String name = config->getLanguage(labelId);
            const auto entry = config->getResConfig(resId);
            // A missing or empty entry skips that resource alone; the other can still be queued.
            if (!entry || entry->length() == 0) continue;
            res->addRes(name, entry->attribute(u"url"), game::common::Constants::RES_TYPE_CLA, entry->attribute(u"version"));
        }
    }
    auto done = [] {
        // The UI manager is fetched again because this may run later, when loading ends, and the
        // local reference above is not captured.
        if (const auto& shown = game::common::Common::ui()) shown->hideLoadBar();
        module::war::WarResultPanel::show();
        // Asked for after show(), and the fill is skipped if there is still no panel.
        if (const auto panel = module::war::WarResultPanel::existing()) panel->initPageDataHandler();
    };
    // A false from load is taken to mean that it will not call done, so done runs here. Without
    // this the load bar would stay up and no panel would open; the same goes for a missing
    // resource service.
    if (!res || !res->load(done)) done();
}

}  // namespace game::commands::war
