#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/result/ResultLayout.h"
#include "game/module/item/ItemOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemNotifyTipPanel, "game.module.gameUI.result.ResultItemNotifyTipPanel") {
    c.var(u"nameTxt", &ResultItemNotifyTipPanel::nameTxt).var(u"toUseTxt", &ResultItemNotifyTipPanel::toUseTxt);
}

namespace {
bool integrateShown() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ITEM_INTEGRATE);
}
}  // namespace

void ResultItemNotifyTipPanel::onCreated(Token) {
    initData();
    common::Common::ui()->addToView3Layer(self<ResultItemNotifyTipPanel>());
    // There it sits invisible until it is shown.
    setVisible(false);
    setAlpha(0);
}

void ResultItemNotifyTipPanel::initData() {
    const auto config = ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"resultItemNotifyTipPanel");
    _padding = config.integer(u"padding");
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    config.build(*this, *this, {ui::Layout::Kind::Text});
    if (toUseTxt) {
        toUseTxt->setTextType(u"htmlText");
        toUseTxt->setHtmlText(utils::StringUtil::substitute(common::lang(u"200232"), rt::Value(common::lang(u"1200018"))));
        _listeners.on(*toUseTxt, rt::MouseEvent::CLICK, this, &ResultItemNotifyTipPanel::toUseClick);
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
        _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &ResultItemNotifyTipPanel::closeClick);
    }
    _listeners.on(*_iconBg, rt::MouseEvent::MOUSE_MOVE, this, &ResultItemNotifyTipPanel::iconMove);
    _listeners.on(*_iconBg, rt::MouseEvent::MOUSE_OUT, this, &ResultItemNotifyTipPanel::iconOut);
    drawGrid9(*_bgLayer, config.entry(u"bg"), 195 + 2 * _padding, config.entry(u"props").integer(u"height"));
    initPositionResize();
    _listeners.add(*common::CommonNew::commonEventDispatcher(), common::CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

void ResultItemNotifyTipPanel::setData(const rt::Value& value) {
    _iconBg->removeChildren();
    _vo = value;
    auto item = value.as<vo::item::ItemBasicVO>();
    if (!item) {
        _vo = rt::null;  // nothing an item tip or the link could use
        return;
    }
    if (!integrateShown()) return;
    utils::SystemManager::getInstance()->integrate_id = u"";
    _data = value;
    if (nameTxt) {
        nameTxt->setTextType(u"htmlText");
        nameTxt->setHtmlText(common::lang(u"1200019"));
    }
    auto loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(item->name), 50, 50, true,
                                                   static_cast<bool>(rt::as<vo::item::ItemFragmentVO>(item)));
    loader->setName(u"gameLoader");
    _iconBg->addChild(loader);
    showAtCorner();
}

void ResultItemNotifyTipPanel::toUseClick(rt::MouseEvent&) {
    if (auto item = _vo.as<vo::item::ItemBasicVO>())
        item::showItem(common::WindowName::ITEM_SYNTHETIC_TAB, rt::toString(rt::Value(item->item_id)), false);
    removeEvent();
}

void ResultItemNotifyTipPanel::closeClick(rt::MouseEvent&) { removeEvent(); }

void ResultItemNotifyTipPanel::iconMove(rt::MouseEvent&) {
    if (auto item = _vo.as<vo::item::ItemBasicVO>()) ItemTipPanel::getInstance()->setItemData(item, u"", false);
}

void ResultItemNotifyTipPanel::iconOut(rt::MouseEvent&) { ItemTipPanel::getInstance()->removeEvent(rt::null); }

void ResultItemNotifyTipPanel::removeEvent(const rt::Value& obj) {
    if (utils::SystemManager::exists()) utils::SystemManager::getInstance()->integrate_id = u"";
    _vo = rt::null;
    ToolTipInfo::removeEvent(obj);
}

void ResultItemNotifyTipPanel::initPositionResize() {
    if (!_vo.isNullish() && integrateShown()) showAtCorner();
}

void ResultItemNotifyTipPanel::showAtCorner() {
    if (!parent())
        common::Common::ui()->addToView3Layer(self<ResultItemNotifyTipPanel>());
    // Signed, kept on the stage: a stage smaller than the notice's corner box puts it at 0.
    const double x = std::max(0.0, std::trunc(common::CommonNew::gameStageWidth() - 1000 + 670));
    const double y = std::max(0.0, std::trunc(common::CommonNew::gameStageHeight() - 600 + 450));
    initOptionToPosition(x, y);
}

}  // namespace game::module::gameUI::result
