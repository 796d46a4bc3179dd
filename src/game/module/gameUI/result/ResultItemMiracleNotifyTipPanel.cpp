#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/result/ResultLayout.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemMiracleNotifyTipPanel, "game.module.gameUI.result.ResultItemMiracleNotifyTipPanel") {
    c.var(u"nameTxt", &ResultItemMiracleNotifyTipPanel::nameTxt)
        .var(u"toUseTxt", &ResultItemMiracleNotifyTipPanel::toUseTxt);
}

namespace {

// A member of the entry read by name (undefined when it has none).
rt::Value member(const rt::Value& entry, const char16_t* name) {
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
    common::Common::ui()->addToView3Layer(self<ResultItemMiracleNotifyTipPanel>());
    // There it sits invisible until it is shown.
    setVisible(false);
    setAlpha(0);
}

void ResultItemMiracleNotifyTipPanel::initData() {
    const auto config = ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"resultItemMiracleNotifyTipPanel");
    _padding = config.integer(u"padding");
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    config.build(*this, *this, {ui::Layout::Kind::Text});
    if (toUseTxt) {
        toUseTxt->setTextType(u"htmlText");
        toUseTxt->setHtmlText(utils::StringUtil::substitute(common::lang(u"200232"), rt::Value(common::lang(u"1200024"))));
        _listeners.on(*toUseTxt, rt::MouseEvent::CLICK, this, &ResultItemMiracleNotifyTipPanel::toUseClick);
    }
    _iconBg = rt::make<rt::MovieClip>();
    _iconBg->setName(u"iconBg");
    _iconBg->setX(10);
    _iconBg->setY(10);
    addChild(_iconBg);
    _closeBtn = rt::as<rt::SimpleButton>(utils::Initialization::getInstance(u"UI.Btn.closbtn11"));
    if (_closeBtn) {
        _closeBtn->setName(u"closeBtn");
        _closeBtn->setX(185);
        _closeBtn->setY(9);
        _bgLayer->addChild(_closeBtn);
        _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &ResultItemMiracleNotifyTipPanel::closeClick);
    }
    _icon = rt::make<components::GameLoader>(
        utils::ImgUrlUtil::getIcon(rt::String(vo::item::ItemBasicVO::MIRACLE) + u"_BIG"), 50, 50, true, false);
    _icon->setName(u"gameLoader");
    _iconBg->addChild(_icon);
    drawGrid9(*_bgLayer, config.entry(u"bg"), 195 + 2 * _padding, config.entry(u"props").integer(u"height"));
    _listeners.add(*common::CommonNew::commonEventDispatcher(), common::CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

void ResultItemMiracleNotifyTipPanel::setData(const rt::Value& value) {
    _vo = value;
    if (value.isNullish()) return;
    if (!model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::MAIL_MIRACLES)) return;
    const rt::String title = miracleTitle(value);
    if (auto entry = value.as<rt::Object>(); entry && rt::hasProperty(*entry, u"title")) {
        try {
            rt::setProperty(*entry, u"title", rt::Value(title));
        } catch (const rt::Error&) {
        }
    }
    _data = value;
    utils::ToolTipUtil::getInstance(_iconBg)->setToolTip(title);
    if (nameTxt) {
        nameTxt->setTextType(u"htmlText");
        nameTxt->setHtmlText(common::lang(u"1200023"));
    }
    _vo = rt::null;
    common::Common::isExitUnchartedShowMiracle() = false;
    _shown = true;
    showAtCorner();
}

void ResultItemMiracleNotifyTipPanel::toUseClick(rt::MouseEvent&) {
    achievement::showAchievement(common::WindowName::ACHIEVEMENT_FINDING_TAB, rt::toUint32(member(_data, u"id")));
    removeEvent();
}

void ResultItemMiracleNotifyTipPanel::closeClick(rt::MouseEvent&) { removeEvent(); }

void ResultItemMiracleNotifyTipPanel::removeEvent(const rt::Value& obj) {
    _vo = rt::null;
    _shown = false;
    ToolTipInfo::removeEvent(obj);
}

void ResultItemMiracleNotifyTipPanel::initPositionResize() {
    if (_shown) showAtCorner();
}

void ResultItemMiracleNotifyTipPanel::showAtCorner() {
    if (!parent())
        common::Common::ui()->addToView3Layer(self<ResultItemMiracleNotifyTipPanel>());
    // Signed, kept on the stage: a stage smaller than the notice's corner box puts it at 0.
    const double x = std::max(0.0, std::trunc(common::CommonNew::gameStageWidth() - 1000 + 670));
    const double y = std::max(0.0, std::trunc(common::CommonNew::gameStageHeight() - 600 + 450));
    initOptionToPosition(x, y);
}

}  // namespace game::module::gameUI::result
