/*
 * Two list rows that show a harbour's title as a link and turn a tap into sailing there or a tip.
 * In both, the constructor builds the row from its layout and connects the mouse handlers once,
 * setData copies out of the harbour what the tap will need, and nameClick decides from that copy.
 * They differ in the key: HarborItem searches the discovered harbours by name, while InnHarborItem
 * asks the locator by id. Both end in the same two helpers, sailFor and notDiscovered.
 */
#include "game/module/inn/HarborItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/InnHarborItem.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/effects/ASStyle.h"
#include "game/display/GameTextField.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

RT_DEFINE_CLASS(HarborItem, "game.module.inn.HarborItem") { c.constructible(); }

using P = InnHarborItem;
RT_DEFINE_CLASS(InnHarborItem, "game.module.inn.InnHarborItem") {
    c.var(u"introductionText", &P::introductionText)
        .var(u"item", &P::item)
        .var(u"girl", &P::girl)
        .var(u"innGirl", &P::innGirl)
        .constructible();
}

namespace {

void sailFor(std::uint32_t harborId) { navigate::showNavigate(static_cast<std::int32_t>(harborId), false, false, 1, true); }

void notDiscovered() { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"810413")), u""); }

}  // namespace

HarborItem::HarborItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"bargirl/harborList");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    nicknameTxt = layout.place(rt::make<components::TextLink>(), u"nicknameTxt", *this, u"nicknameTxt");
    _listeners.on(*nicknameTxt, rt::MouseEvent::CLICK, this, &HarborItem::nameClick);
}

void HarborItem::setData(const rt::Value& value) {
    // The base goes first because data() below reads back what it stored. A value that is not a
    // HarborSimpleVO, null included, leaves the link and _name as they were.
    ItemRendererBase::setData(value);
    const auto harbor = data().as<vo::harbor::HarborSimpleVO>();
    if (!harbor) return;
    // The link reads the harbour's title, as every other screen names it; the tap finds the
    // discovered harbour by its system name.
    nicknameTxt->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(harbor->title), u"#"));
    _name = harbor->name;
}

void HarborItem::nameClick(rt::MouseEvent&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Missing main data or a missing list falls through to the tip, unlike
    // InnHarborItem::nameClick, which sails when it has no list to check.
    const auto discovered = main ? rt::as<vo::discover::DiscoverHarborsVO>(main->discoverHarborsVO()) : nullptr;
    if (discovered && discovered->harbors)
        for (const rt::Value& v : discovered->harbors->items()) {
            const auto entry = v.as<rt::Object>();
            // The name is tested for before it is read; entries without one are passed over, and
            // the first match wins.
            if (!entry || !rt::hasProperty(*entry, u"name") || rt::toString(rt::getProperty(*entry, u"name")) != _name)
                continue;
            // The id comes from the discovered entry, since this row keeps only the name.
            sailFor(rt::toUint32(rt::getProperty(*entry, u"harbor_id")));
            return;
        }
    notDiscovered();
}

InnHarborItem::InnHarborItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"gambleTab/otherSprite/list/item");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    nicknameTxt = layout.place(rt::make<components::TextLink>(), u"nicknameTxt", *this, u"nicknameTxt");
    // The introduction and the two pictures lie over the item: a tap there goes through to it.
    introductionText->setMouseEnabled(false);
    // The pictures are held as plain display objects, so the cast finds those that can take the
    // mouse; one that can't is skipped.
    for (const auto& picture : {girl, innGirl})
        if (const auto shown = rt::as<rt::InteractiveObject>(picture)) shown->setMouseEnabled(false);
    _listeners.on(*nicknameTxt, rt::MouseEvent::CLICK, this, &InnHarborItem::nameClick);
    _listeners.on(*item, rt::MouseEvent::CLICK, this, &InnHarborItem::nameClick);
    _listeners.on(*item, rt::MouseEvent::MOUSE_OVER, this, &InnHarborItem::itemMouseOverHandler);
    _listeners.on(*item, rt::MouseEvent::MOUSE_OUT, this, &InnHarborItem::itemMouseOutHandler);
    const auto size = layout.entry(u"config");
    setItemWidth(size.integer(u"width"));
    setItemHeight(size.integer(u"height"));
}

void InnHarborItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto harbor = data().as<vo::harbor::HarborSimpleVO>();
    if (!harbor) return;
    // The title goes into HTML text, so it is escaped first: an angle bracket in it shows as a
    // character instead of opening a tag.
    nicknameTxt->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(harbor->title), u"#"));
    _name = harbor->name;
    harbor_id = harbor->harbor_id;
    if (harbor_id == common::Common::BARGIRL_HARBOR_ID()) {
        introductionText->setHtmlText(common::lang(u"810445"));
        innGirl->setVisible(true);
    } else if (harbor_id == common::Common::GAMBLE_HARBOR_ID()) {
        introductionText->setHtmlText(common::lang(u"810446"));
        girl->setVisible(true);
    } else {
        introductionText->setHtmlText(harbor->introduction);
    }
}

void InnHarborItem::itemMouseOverHandler(rt::MouseEvent&) {
    auto list = rt::make<rt::Array>();
    list->push(rt::Value(effects::ASStyle::BRIGHT_FILTER()));
    // Replaces the whole filter list, as the mouse-out handler does with an empty one, so another
    // filter put on item wouldn't survive a hover.
    item->setFilters(list);
}

void InnHarborItem::itemMouseOutHandler(rt::MouseEvent&) {
    item->setFilters(rt::make<rt::Array>());
}

void InnHarborItem::nameClick(rt::MouseEvent&) {
    const auto& locator = model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    const auto known = main ? main->role_harbors() : nullptr;
    // The order matters: known is tested for null before its length is read, and the locator
    // decides only when the list has entries. With an empty list harbour 7 sails at once; with a
    // filled one it needs isDiscover(7).
    if (!known || known->length() == 0 || locator->isDiscover(harbor_id)) {
        sailFor(harbor_id);
        return;
    }
    notDiscovered();
}

}  // namespace game::module::inn
