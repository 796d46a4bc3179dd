/*
 * Shows one gained or lost equipment or chest with its icon, name, action link and close button.
 * The constructor builds the parts from the layout; setData then passes a ResourceResultVO to
 * setResourcesData, which looks up the static record and fills them. The stored change's type
 * later decides which window the link opens and which record the hover tip gets. The close button
 * hands the panel to an object pool, from which fromPool takes it again, so one panel can show
 * many results in turn.
 */
#include "game/module/gameUI/result/FlyResultItemPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/result/ResultLayout.h"
#include "game/module/item/ItemOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/kit/ObjectPool.h"

namespace game::module::gameUI::result {

using vo::common::ResourceResultVO;

RT_DEFINE_CLASS(FlyResultItemPanel, "game.module.gameUI.result.FlyResultItemPanel") { c.constructible(); }

namespace {

// The word is translated first and then put into the shared link template, which is a language
// text itself.
rt::String linkText(const char16_t* word) { return utils::StringUtil::substitute(common::lang(u"200232"), rt::Value(common::lang(word))); }

// The static record of that category and id, or null (also while the tables are not loaded).
rt::Ref<rt::Object> staticItem(const char16_t* category, double id) {
    try {
        // The id goes through an unsigned 32-bit conversion: 3.7 looks up 3, and -1 looks up
        // 4294967295.
        return common::StaticData::getInstance()->getItemData(category, rt::Value(static_cast<double>(rt::toUint32(id))));
    } catch (const rt::Error&) {
        return nullptr;
    }
}

}  // namespace

FlyResultItemPanel::FlyResultItemPanel() {
    const auto config = ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"equipmentResultItem");
    _padding = config.integer(u"padding");
    _bgLayer = addLayer(*this, u"bgLayer");
    _textLayer = addLayer(*this, u"textLayer");

    _nameGameTextField = newField(u"nameGameTextField");
    _textLayer->addChild(_nameGameTextField);
    dressFrom(*_nameGameTextField, config.entry(u"nameTxt").property());
    // Read after dressFrom, so it holds the layout's colour; setResourcesData needs it to undo the
    // red of an earlier loss.
    _nameColor = _nameGameTextField->textColor();
    _toUseTxt = newField(u"toUseTxt");
    _textLayer->addChild(_toUseTxt);
    dressFrom(*_toUseTxt, config.entry(u"toUseTxt").property());
    _toUseTxt->setHtmlText(linkText(u"041507"));
    _listeners.on(*_toUseTxt, rt::MouseEvent::CLICK, this, &FlyResultItemPanel::toUseClick);

    _iconBg = addIconBg(*this, 10, 10);
    _closeBtn = addCloseBtn(*_bgLayer);
    // The layout may give no close button, and the panel then works without one.
    if (_closeBtn) _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &FlyResultItemPanel::closeBtnClick);

    _gameLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _gameLoader->setName(u"gameLoader");
    // With its children out of mouse handling, the loader itself is the target of the move and out
    // events below.
    _gameLoader->setMouseChildren(false);
    _iconBg->addChild(_gameLoader);
    _listeners.on(*_gameLoader, rt::MouseEvent::MOUSE_MOVE, this, &FlyResultItemPanel::mousOverHandler);
    _listeners.on(*_gameLoader, rt::MouseEvent::MOUSE_OUT, this, &FlyResultItemPanel::mousOutHandler);

    // The width grows with the padding on both sides: a padding of 10 gives 215.
    drawGrid9(*_bgLayer, config.entry(u"bg"), 195 + 2 * _padding, config.entry(u"props").integer(u"height"));
}

rt::Ref<FlyResultItemPanel> FlyResultItemPanel::fromPool() {
    // The cast gives null when the pool has no panel to hand out, and a new one is made instead.
    if (auto pooled = rt::as<FlyResultItemPanel>(rt::kit::ObjectPool::getObject(staticClassInfo().qualifiedName())))
        return pooled;
    return rt::make<FlyResultItemPanel>();
}

void FlyResultItemPanel::setData(const rt::Value& value) {
    // Any value is kept, but only a ResourceResultVO changes what is shown; for others _type and
    // _isAdd stay as they were.
    _data = value;
    if (auto change = value.as<ResourceResultVO>()) {
        setResourcesData(change);
        _type = change->type;
        _isAdd = change->is_add;
    }
}

void FlyResultItemPanel::setResourcesData(const rt::Ref<ResourceResultVO>& change) {
    _ResourceResultVO = change;
    if (!change) return;
    _nameGameTextField->setTextColor(change->is_add ? _nameColor : 0xFF0000u);
    const bool equipment = change->type == rt::String(ResourceResultVO::EQUIPMENT);
    // Other types get only the name's colour; the text, icon and link are left alone.
    if (!equipment && change->type != rt::String(ResourceResultVO::CHEST)) return;
    auto item = rt::as<vo::item::ItemBasicVO>(staticItem(equipment ? ResourceResultVO::EQUIPMENT : ResourceResultVO::CHEST, change->id));
    if (equipment) {
        // Becomes null when the record is of another class, while item still supplies the icon and
        // title. Only the field for the current type is written; the hover handler chooses by type
        // too, so it does not read the other one.
        _EquipmentRoleSimpleVO = rt::as<vo::fleet::EquipmentRoleSimpleVO>(item);
    } else {
        _ItemBasicVO = item;
    }
    if (item) {
        _gameLoader->loadElement(utils::ImgUrlUtil::getGoodPic(item->name));
    } else {
        // Without a record the icon is emptied, since a reused panel could still show the previous
        // item's picture.
        _gameLoader->unload();
    }
    _toUseTxt->setHtmlText(linkText(equipment ? u"041507" : u"041510"));
    _nameGameTextField->setHtmlText(common::lang(u"041508") + (item ? item->title : rt::String(u"")));
    // Applied again after the text is replaced, so that the new name takes the colour too: the
    // layout's for a gain, red for a loss.
    _nameGameTextField->setTextColor(change->is_add ? _nameColor : 0xFF0000u);
}

void FlyResultItemPanel::toUseClick(rt::MouseEvent&) {
    const rt::String type = _ResourceResultVO ? _ResourceResultVO->type : rt::String(u"");
    if (type == rt::String(ResourceResultVO::EQUIPMENT)) {
        fleet::showFleet(common::WindowName::FLEET_EQUIPMENT_TAB, false);
    } else if (type == rt::String(ResourceResultVO::CHEST)) {
        item::showItem(common::WindowName::ITEM_ITEMS_TAB, u"", false);
    }
    // The panel leaves the display for every type, also when there is no change stored and no
    // window opens.
    removeFromParent();
}

void FlyResultItemPanel::closeBtnClick(rt::MouseEvent&) {
    // Taken before the removal, because the parent may hold the last reference; it keeps the panel
    // alive until the pool has it.
    auto me = self<FlyResultItemPanel>();
    removeFromParent();
    rt::kit::ObjectPool::disposeObject(me);
}

void FlyResultItemPanel::removeFromParent() {
    // Without a parent nothing happens, so a repeated call does no harm.
    if (auto p = parent()) p->removeChild(self<FlyResultItemPanel>());
}

// Runs on every pointer move over the icon, so the tip is given the record again each time. The
// record is null when the static lookup found nothing.
void FlyResultItemPanel::mousOverHandler(rt::MouseEvent&) {
    const rt::String type = _ResourceResultVO ? _ResourceResultVO->type : rt::String(u"");
    if (type == rt::String(ResourceResultVO::EQUIPMENT)) {
        ItemTipPanel::getInstance()->setEquipmentDataForRewards(_EquipmentRoleSimpleVO);
    } else if (type == rt::String(ResourceResultVO::CHEST)) {
        ItemTipPanel::getInstance()->setItemData(_ItemBasicVO, u"", false);
    }
}

// Hides the tip through its own event handler, called with null because there is no event to pass
// on.
void FlyResultItemPanel::mousOutHandler(rt::MouseEvent&) { ItemTipPanel::getInstance()->removeEvent(rt::null); }

}  // namespace game::module::gameUI::result
