/*
 * Keeps a list of prop items in step with the model's propsHashMap and turns a pick into an
 * action. New data arrives in setPropsList, which fills the list before playNewPropsMovie reads
 * the items back. Picks are heard once setDebugList has run: a prop with direct_use goes through
 * selectVO and an alert to closeHandler, which sends the use event, while another prop is handed
 * to the model after the row gives way to its parent's cancel link. Buying runs apart from this,
 * from buyBtnClickHandler through the cool-down check to confirmFun.
 */
#include "game/module/corps/CorpsProps.h"

#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/corps/CorpsPurchasePropsEvent.h"
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsPropItem.h"
#include "game/module/corps/CorpsPropsInfo.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsProps, "game.module.corps.CorpsProps") {
    c.constructible().var(u"bg", &CorpsProps::bg).var(u"buyBtn", &CorpsProps::buyBtn);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

namespace {

rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }
void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

CorpsProps::CorpsProps() {
    setName(u"_corpsProps");
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsPropsInfo/corpsProps");
    _bindings.setter(corpsVO(), u"propsHashMap", this, &CorpsProps::setPropsList);
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button});
    _list = layout.place(rt::make<List>(1, 5, &CorpsPropItem::staticClassInfo(), 0, 10, u"", false), u"list", *this, u"_list");
    _listeners.on(*_list, rt::MouseEvent::MOUSE_OVER, this, &CorpsProps::mouseOverHandler);
    _listeners.on(*_list, rt::MouseEvent::MOUSE_OUT, this, &CorpsProps::mouseOutHandler);
    _listeners.on(*buyBtn, rt::MouseEvent::CLICK, this, &CorpsProps::buyBtnClickHandler);
    setMouseEnabled(false);
}

// The panel calls this from its startup, so it can run more than once: the data is set again each
// time, but _listening lets the pick handler be added once, so that one pick is not handled twice.
void CorpsProps::setDebugList() {
    _list->setData(corpsVO()->propsHashMap());
    if (_listening) return;
    _listening = true;
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &CorpsProps::mouseClickHandler);
}

void CorpsProps::setPropsList(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    // A value that is not a HashMap, a null and an empty map all clear the list, and nothing
    // sparkles.
    if (!map || map->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _list->setData(map);
    // The list must have the new map first, because the movie step compares the data held by the
    // items with tempProps.
    playNewPropsMovie(model::CorpsModelLocator::getInstance()->tempProps);
}

void CorpsProps::playNewPropsMovie(const rt::Ref<utils::HashMap>& hash) {
    const auto props = corpsVO()->propsHashMap();
    if (!props || props->length() == 0) return;
    // Stops at the shorter of the two: 7 props over 5 children check indexes 0 to 4, and 3 props
    // leave children 3 and 4 alone.
    for (int i = 0; i < props->length() && i < _list->numChildren(); ++i) {
        const auto item = rt::as<CorpsPropItem>(_list->getChildAt(i));
        if (!item) continue;
        const auto prop = item->data().as<vo::corps::ItemCorpsVO>();
        // With a hash that holds id 12, the item of prop 12 stays still and the item of prop 15
        // plays. An item without a prop plays only when the hash is null.
        if (!hash || (prop && hash->getValueByKey(rt::Value(prop->role_item_id)).isNullish())) item->play();
    }
}

void CorpsProps::mouseOverHandler(rt::MouseEvent&) {
    if (bg) rt::tween::TweenMax::to(bg, 1, {{u"alpha", 0.5}});
}

void CorpsProps::mouseOutHandler(rt::MouseEvent&) {
    if (bg) rt::tween::TweenMax::to(bg, 1, {{u"alpha", 0}});
}

void CorpsProps::mouseClickHandler(ListEvent& e) {
    const auto fort = corpsVO()->currentFort();
    // Standing in a fort of either born category ends the pick with a tip, before selectVO or the
    // model is touched.
    if (fort && (fort->category == vo::corps::CorpsFortVO::FORT_ATTACK_BORN || fort->category == vo::corps::CorpsFortVO::FORT_DEFENCE_BORN)) {
        tip(u"3000113");
        return;
    }
    // The event carries the item renderer, not the prop; the prop is one step further, in the
    // item's own data. If either cast fails, the pick is dropped.
    const auto item = e.data.as<CorpsPropItem>();
    const auto prop = item ? item->data().as<vo::corps::ItemCorpsVO>() : nullptr;
    if (!prop) return;
    if (prop->direct_use) {
        // The alert answers later through closeHandler, which reads only the pressed button from
        // its event, so the prop has to be kept here until then.
        selectVO = prop;
        // Ranks 0 and 1 both take the colour of rank 11, while a rank such as 4 stays 4; the prop
        // itself is not changed.
        const std::int32_t rank = prop->rare == 0 || prop->rare == 1 ? 11 : prop->rare;
        const rt::String title = vo::item::ItemBasicVO::getColor(prop->title, vo::item::ItemBasicVO::rareColorString(rank));
        components::Alert::show(utils::StringUtil::substitute(lang(u"3000116"), title),
                                std::vector<rt::String>{components::Alert::OK(), components::Alert::CANCEL()},
                                rt::weakly(this, &CorpsProps::closeHandler), true, 0, u"alert3", u"");
        return;
    }
    setVisible(false);
    // setStatus(false) swaps the row for the cancel link and leaves the model's choice alone, so
    // the prop can be selected afterwards. With a parent of another type the row is just hidden.
    if (auto info = rt::as<CorpsPropsInfo>(parent())) info->setStatus(false);
    corpsVO()->selectCorpsPropVO(prop);
}

void CorpsProps::closeHandler(events::core::CloseEvent& e) {
    // The null test comes first, so toString sees a real value. Another answer than OK sends
    // nothing, and selectVO stays until the next direct pick replaces it.
    if (e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK() || !selectVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::corps::CorpsUsePropsEvent>(selectVO->role_item_id, common::Common::uid()));
}

void CorpsProps::buyBtnClickHandler(rt::MouseEvent&) {
    if (gameUI::worldActivity::guildBattle::GuildBattle::TIME_LEFT <= 0) {
        tip(u"3000061");
        return;
    }
    using vo::main::CoolDownSimpleVO;
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    if (!coolDown) return;
    // Created on first need and stored in the model's cool-down object, so the check below has an
    // entry to work on and later clicks use the same one.
    if (!coolDown->corpsProps()) coolDown->corpsProps(rt::make<CoolDownSimpleVO>());
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"3000118"), coolDown->corpsProps(), 0, CoolDownSimpleVO::CORPS_PROPS, 0,
                                                       rt::weakly(this, &CorpsProps::confirmFun), true);
}

// Called back by the cool-down check: the purchase event leaves from here, not from the click
// handler, and autoCD is passed on unchanged.
void CorpsProps::confirmFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsPurchasePropsEvent>(autoCD));
}

}  // namespace game::module::corps
