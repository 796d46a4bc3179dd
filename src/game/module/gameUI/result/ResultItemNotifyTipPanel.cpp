/*
 * Announces one item and keeps it in _vo for as long as the notice stands. That single member
 * feeds the item tip, gives the link its target and tells a stage resize whether to show the
 * notice, so removeEvent ends all three by clearing it. The base class builds the fixed parts once
 * through initNotice; the picture is made anew by each setData.
 */
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"

#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ItemOpener.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemNotifyTipPanel, "game.module.gameUI.result.ResultItemNotifyTipPanel") {}

namespace {
bool integrateShown() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ITEM_INTEGRATE);
}
}  // namespace

void ResultItemNotifyTipPanel::onCreated(Token) {
    initData();
    placeHidden();
}

void ResultItemNotifyTipPanel::initData() {
    initNotice(u"resultItemNotifyTipPanel", u"1200018");
    // Has no effect while no item is held.
    initPositionResize();
}

// The listeners sit on the holder and not on a picture, so they survive when setData replaces the
// loader inside it.
void ResultItemNotifyTipPanel::addIcon() {
    _listeners.on(*_iconBg, rt::MouseEvent::MOUSE_MOVE, this, &ResultItemNotifyTipPanel::iconMove);
    _listeners.on(*_iconBg, rt::MouseEvent::MOUSE_OUT, this, &ResultItemNotifyTipPanel::iconOut);
}

void ResultItemNotifyTipPanel::setData(const rt::Value& value) {
    _iconBg->removeChildren();
    _vo = value;
    auto item = value.as<vo::item::ItemBasicVO>();
    if (!item) {
        _vo = rt::null;  // nothing an item tip or the link could use
        return;
    }
    // The item is already held at this point, so held returns it even though nothing is shown.
    if (!integrateShown()) return;
    utils::SystemManager::getInstance()->integrate_id = u"";
    _data = value;
    showMessage(common::lang(u"1200019"));
    auto loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(item->name), 50, 50, true,
                                                   static_cast<bool>(rt::as<vo::item::ItemFragmentVO>(item)));
    loader->setName(u"gameLoader");
    _iconBg->addChild(loader);
    showAtCorner();
}

void ResultItemNotifyTipPanel::toUseClick(rt::MouseEvent&) {
    // The item has to be read before removeEvent, which clears _vo; the other way round the link
    // would open nothing.
    if (auto item = _vo.as<vo::item::ItemBasicVO>())
        item::showItem(common::WindowName::ITEM_SYNTHETIC_TAB, rt::toString(rt::Value(item->item_id)), false);
    removeEvent();
}

void ResultItemNotifyTipPanel::iconMove(rt::MouseEvent&) {
    if (auto item = _vo.as<vo::item::ItemBasicVO>()) ItemTipPanel::getInstance()->setItemData(item, u"", false);
}

void ResultItemNotifyTipPanel::iconOut(rt::MouseEvent&) { ItemTipPanel::getInstance()->removeEvent(rt::null); }

void ResultItemNotifyTipPanel::removeEvent(const rt::Value& obj) {
    // The existence check comes first, so closing the notice does not call getInstance when there
    // is no SystemManager.
    if (utils::SystemManager::exists()) utils::SystemManager::getInstance()->integrate_id = u"";
    _vo = rt::null;
    ToolTipInfo::removeEvent(obj);
}

void ResultItemNotifyTipPanel::initPositionResize() {
    // The feature is asked again on each resize, since its state may have changed after setData.
    if (!_vo.isNullish() && integrateShown()) showAtCorner();
}

}  // namespace game::module::gameUI::result
