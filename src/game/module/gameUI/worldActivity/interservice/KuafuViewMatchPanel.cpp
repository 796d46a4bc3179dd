/*
 * Shows a finished contest's bracket from a reply value, reusing the bracket drawing of its base
 * class. onCreated hides the parts of the layout that serve a running contest. Each later setValue
 * refreshes the title, loads the reply's match data and then draws the rounds, in that order,
 * since drawing reads what loading stored.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/net/ResultManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuViewMatchPanel, "game.module.gameUI.worldActivity.interservice.KuafuViewMatchPanel") {}

void KuafuViewMatchPanel::showPanel(const rt::Value& value) { open<KuafuViewMatchPanel>(value); }

KuafuViewMatchPanel::KuafuViewMatchPanel(Token) {}

void KuafuViewMatchPanel::onCreated(Token) {
    for (rt::DisplayObject* part : std::initializer_list<rt::DisplayObject*>{helptip.get(), submitbtn.get(), myteamBtn.get(),
                                                                            lefttimetxt.get(), guesstip.get(), scoreTitleTxt.get()})
        part->setVisible(false);
    initTeamText(false);
    showInfoPanel();
    isAppShowFull(true);
}

void KuafuViewMatchPanel::showInfoPanel() {
    // Without a main record the title counts as empty, and the text field is left alone.
    const auto title = _main ? _main->historyTitle : rt::String::empty();
    if (title.isEmpty()) return;
    activityTimeTxt->setHtmlText(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(title));
    activityTimeTxt->setX(455);
}

void KuafuViewMatchPanel::setValue(const rt::Value& value) {
    // Calls SinglePanel1's version directly, not by way of KuafuBracketPanel.
    SinglePanel1::setValue(value);
    if (value.isNullish()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"3400030")), u"");
        return;
    }
    showInfoPanel();
    getTeamData(rt::getProperty(value, u"match"));
    initTeam();
}

void KuafuViewMatchPanel::initTeam() {
    // Rounds 0 to 3 are drawn as teams and round 4 as the champion; an empty round is skipped.
    for (std::int32_t round = 0; round < 4; ++round)
        if (!teamData(round).empty()) initTeamData(round, false, nullptr);
    if (!teamData(4).empty()) {
        championitem->setVisible(true);
        showChampion(nullptr);
    }
}

}  // namespace game::module::gameUI::worldActivity::interservice
