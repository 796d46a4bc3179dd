/*
 * Shows a found miracle in two stages: an entry waits in _vo until setData is called with it, and
 * then moves to _data, where the link finds it. The base class builds the parts through
 * initNotice, which calls back into addIcon, and places the notice. Since _vo is empty while the
 * notice is open, _shown is what tells a stage resize whether there is anything to move.
 */
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemMiracleNotifyTipPanel, "game.module.gameUI.result.ResultItemMiracleNotifyTipPanel") {}

namespace {

// A member of the entry read by name (undefined when it has none).
rt::Value member(const rt::Value& entry, const char16_t* name) {
    // A value that is no object, a missing member and a read that throws all end as undefined, so
    // callers need no checks of their own.
    auto o = entry.as<rt::Object>();
    if (!o || !rt::hasProperty(*o, name)) return rt::undefined;
    try {
        return rt::getProperty(*o, name);
    } catch (const rt::Error&) {
        return rt::undefined;
    }
}

// The title of the miracle of the entry ("" without a record, also while the tables are not loaded).
rt::String miracleTitle(const rt::Value& entry) {
    try {
        // The entry's own type names the table and its id the record.
        const rt::Value id(static_cast<double>(rt::toUint32(member(entry, u"id"))));
        auto record = common::StaticData::getInstance()->getItemData(rt::toString(member(entry, u"type")), id);
        if (record && rt::hasProperty(*record, u"title")) return rt::toString(rt::getProperty(*record, u"title"));
    } catch (const rt::Error&) {
    }
    return u"";
}

}  // namespace

void ResultItemMiracleNotifyTipPanel::onCreated(Token) {
    initData();
    placeHidden();
}

void ResultItemMiracleNotifyTipPanel::initData() { initNotice(u"resultItemMiracleNotifyTipPanel", u"1200024"); }

// Runs inside initNotice, once _iconBg exists. The picture is the same for every miracle, so it is
// made once and setData changes only the tip and the message.
void ResultItemMiracleNotifyTipPanel::addIcon() {
    _icon = rt::make<components::GameLoader>(
        utils::ImgUrlUtil::getIcon(rt::String(vo::item::ItemBasicVO::MIRACLE) + u"_BIG"), 50, 50, true, false);
    _icon->setName(u"gameLoader");
    _iconBg->addChild(_icon);
}

void ResultItemMiracleNotifyTipPanel::setData(const rt::Value& value) {
    // Stored ahead of both checks, so an early return leaves the value for getValue to hand out
    // again; a null simply empties the hold.
    _vo = value;
    if (value.isNullish()) return;
    if (!model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::MAIL_MIRACLES)) return;
    const rt::String title = miracleTitle(value);
    if (auto entry = value.as<rt::Object>(); entry && rt::hasProperty(*entry, u"title")) {
        try {
            // A failed write is ignored, because the tip below takes the local title and not the
            // entry's.
            rt::setProperty(*entry, u"title", rt::Value(title));
        } catch (const rt::Error&) {
        }
    }
    // Kept apart from _vo, which is emptied below, because the link needs the id later, when it is
    // clicked.
    _data = value;
    utils::ToolTipUtil::getInstance(_iconBg)->setToolTip(title);
    showMessage(common::lang(u"1200023"));
    _vo = rt::null;
    common::Common::isExitUnchartedShowMiracle() = false;
    _shown = true;
    showAtCorner();
}

void ResultItemMiracleNotifyTipPanel::toUseClick(rt::MouseEvent&) {
    achievement::showAchievement(common::WindowName::ACHIEVEMENT_FINDING_TAB, rt::toUint32(member(_data, u"id")));
    removeEvent();
}

// Both members are reset before the base takes the notice away, so a resize that comes during its
// removal does not bring it back.
void ResultItemMiracleNotifyTipPanel::removeEvent(const rt::Value& obj) {
    _vo = rt::null;
    _shown = false;
    ToolTipInfo::removeEvent(obj);
}

void ResultItemMiracleNotifyTipPanel::initPositionResize() {
    if (_shown) showAtCorner();
}

}  // namespace game::module::gameUI::result
