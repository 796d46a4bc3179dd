/*
 * Adds reward partners to the common activity icon: a record change reads partner ids from the
 * rewards text, looks them up in the static table and puts the first one's portrait on the icon.
 * The list of found partners also decides the hover, since with partners the partner panel takes
 * the place of the plain tip. A click only sends a request for the chests.
 */
#include "game/module/gameUI/worldActivity/chest/ChestActivity.h"

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/events/assistent/AssistentGetGameChestsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::chest {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(ChestActivity, "game.module.gameUI.worldActivity.chest.ChestActivity") {}

ChestActivity::ChestActivity()
    : ActivityIcon({u"chestActivity", u"chestWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_CHEST, KEY}) {}
void ChestActivity::started() {
    _listeners.on(*activity, rt::MouseEvent::MOUSE_OVER, this, &ChestActivity::partnerOver);
    _listeners.on(*activity, rt::MouseEvent::MOUSE_OUT, this, &ChestActivity::partnerOut);
    ActivityIcon::started();
}

// Splits entries at "|" and takes the part after the first "@": "3@12|4@15" gives "12" and "15".
// An entry without "@" yields an empty id, so "5|3@12" gives "" and "12", while a text with no "@"
// at all gives an empty list.
std::vector<rt::String> ChestActivity::partnerIds(const rt::String& rewords) {
    std::vector<rt::String> ids;
    if (rewords.isEmpty() || !rewords.contains(u"@")) return ids;
    for (const auto& entry : rewords.split(u"|")) {
        const auto parts = entry.split(u"@");
        ids.push_back(parts.size() > 1 ? parts[1] : rt::String::empty());
    }
    return ids;
}

void ChestActivity::onWorldGameChange(const rt::Value& value) {
    // The base handles time and visibility first; partners are then read only from a record of
    // this category that still has time.
    ActivityIcon::onWorldGameChange(value);
    const auto r = value.as<vo::main::WorldGameVO>();
    if (!r || r->left_seconds == 0 || r->category != category()) return;
    readPartners(*r);
}

void ChestActivity::readPartners(const vo::main::WorldGameVO& r) {
    if (!r.info) return;
    const auto ids = partnerIds(r.info->rewords);
    // Returning before the list is cleared keeps the earlier partners and portrait when the new
    // rewards name none.
    if (ids.empty()) return;
    const auto table = staticTable(&common::StaticData::partnersStaticData);
    _partners.clear();
    for (const auto& id : ids) {
        if (id.isEmpty()) continue;  // an entry naming no partner
        auto partner = table ? table->getValueByKey(rt::Value(id)).as<vo::inn::RecruitPartnerSimpleVO>() : nullptr;
        // Insertion into the set succeeds once per id, so a partner missing from the table is
        // logged the first time and not at each record update.
        if (partner) {
            _partners.push_back(partner);
        } else if (_missingLogged.insert(id).second) {
            utils::Log::print(u"ChestActivity", u"a rewards partner is not in the static table", id);
        }
    }
    if (_partners.empty()) return;
    // Takes out the child at index 0 before the new portrait is set up, so that repeated updates
    // do not pile portraits on each other. The count is tested because removing from an empty
    // container is an error.
    if (activity->numChildren() > 0) activity->removeChildAt(0);
    auto portrait = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(_partners.front()->header, u"png"), 50,
                                                     50, true, false);
    portrait->setName(u"portrait");
    utils::Initialization::init(portrait, activity.get());
}

// While the rewards name partners, the tick leaves the tip alone.
void ChestActivity::runningTip(const vo::main::WorldGameVO& record) {
    // A tip bound again at each tick would bring back the one partnerOver() has just cleared.
    if (_partners.empty()) ActivityIcon::runningTip(record);
}

void ChestActivity::show() {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    // The icon needs the chest cool-down entry, time left, the home scene and its own record all
    // at once; if one is lacking, a call to show() hides it.
    if (!coolDown || !coolDown->chest_game() || !(TIME_LEFT > 0) || !inHomeScene() || !ownRecord()) {
        hide();
        return;
    }
    setVisible(true);
}

void ChestActivity::mouseClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::assistent::AssistentGetGameChestsEvent>());
}

void ChestActivity::partnerOver(rt::MouseEvent&) {
    if (_partners.empty()) return;
    // The plain tip goes first so that it does not appear together with the partner panel, which
    // describes the same partner as the portrait.
    utils::ToolTipUtil::clear(activity);
    partners::PatnerTipPanel::getInstance()->setBaseData(_partners.front());
}

void ChestActivity::partnerOut(rt::MouseEvent&) {
    // The same test as in partnerOver(), so the panel is only dismissed where the hover could have
    // opened it.
    if (_partners.empty()) return;
    partners::PatnerTipPanel::getInstance()->removeEvent();
}

}  // namespace game::module::gameUI::worldActivity::chest
