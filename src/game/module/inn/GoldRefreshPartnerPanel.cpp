/*
 * Fills a radio list with priced options, remembers which one is picked, and sends that pick when
 * OK is clicked. onCreated builds the view and loads the VIP table; setValue then rebuilds the
 * options from the current role and prices. A list selection writes the shared choice, and the OK
 * handler reads it back. That choice and the radio group live in a registry object, not in the
 * panel, so the static accessors reach them without a panel. Handlers are connected in startup and
 * dropped in reset.
 */
#include "game/module/inn/GoldRefreshPartnerPanel.h"

#include <optional>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/MustGetRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GoldRefreshSimpleVO, "game.module.inn.GoldRefreshSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>();
}

using P = GoldRefreshPartnerPanel;
RT_DEFINE_CLASS(GoldRefreshPartnerPanel, "game.module.inn.GoldRefreshPartnerPanel") {
    c.var(u"okBtn", &P::okBtn).var(u"cancelBtn", &P::cancelBtn);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

namespace {

// What the panel keeps for the run beside its view (made anew with the registry).
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
public:
    // Counted from 1, unlike the loop index in setValue, so the start value 1 means the option at
    // index 0.
    std::uint32_t isCetern = 1;
    rt::Ref<components::RadioButtonGroup> group;
};
RT_DEFINE_CLASS(Shared, "game.module.inn.GoldRefreshPartnerPanelShared") {}
// Returns a reference into the object the registry holds, so an assignment through isCetern() or
// group() changes the shared state itself.
Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

// The highest option index (from 0) the VIP row allows; none without a row.
std::optional<std::uint32_t> vipLimit(const rt::Ref<rt::Array>& levels, std::uint32_t vip) {
    // The level is used as a row index: with 3 rows, levels 0 to 2 are found and level 3 gives
    // none.
    if (!levels || vip >= levels->length()) return std::nullopt;
    const rt::Value row = levels->get(vip);
    if (!row.isObject()) return std::nullopt;
    return rt::toUint32(rt::getProperty(row, u"certain_partner_rare"));
}

// The price of option i + 1; none when the price list has no such entry.
std::optional<std::uint32_t> priceOf(const rt::Ref<rt::Array>& prices, std::uint32_t i) {
    if (!prices || i >= prices->length()) return std::nullopt;
    const rt::Value entry = prices->get(i);
    if (!entry.isObject()) return std::nullopt;
    return rt::toUint32(rt::getProperty(entry, u"gold"));
}

}  // namespace

std::uint32_t& GoldRefreshPartnerPanel::isCetern() { return shared().isCetern; }
rt::Ref<components::RadioButtonGroup>& GoldRefreshPartnerPanel::group() { return shared().group; }

void GoldRefreshPartnerPanel::showPanel(const rt::Value& value) { open<GoldRefreshPartnerPanel>(value); }

GoldRefreshPartnerPanel::GoldRefreshPartnerPanel(Token)
    : SinglePanel1(lang(u"810302"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 430, 300, u"singlePanel2") {}

void GoldRefreshPartnerPanel::onCreated(Token) {
    // Starts as an empty array, so a null or throwing lookup below leaves a table with no rows,
    // and vipLimit then gives none.
    viparr = rt::make<rt::Array>();
    group() = rt::make<components::RadioButtonGroup>();
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INN(), u"goldrefreshpanel");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    goldList = config.place(rt::make<List>(static_cast<std::int32_t>(OPTIONS), 1, &MustGetRaido::staticClassInfo(), 0, 0),
                            u"goldrefresh", *this, u"goldList");
    try {
        if (auto levels = common::StaticData::getInstance()->vipLevels()) viparr = levels;
    } catch (const std::exception&) {
        // Without the VIP table no option is listed.
    }
}

void GoldRefreshPartnerPanel::setValue(const rt::Value& value) {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    // No role counts as VIP level 0, which still needs a row in the table to list anything.
    const auto limit = vipLimit(viparr, role ? role->vip : 0);
    const auto& prices = model::InnModelLocator::getInstance()->icertain_price;
    auto map = rt::make<utils::HashMap>();
    // Stays false when the remembered option is no longer listed: a remembered 3 with only 1 and 2
    // listed falls back to 1. With nothing listed the choice is left as it was.
    bool chosenListed = false;
    rt::Ref<GoldRefreshSimpleVO> first;
    // The limit is inclusive: 2 admits indexes 0, 1 and 2, shown as options 1, 2 and 3. limit is
    // tested before it is dereferenced, so without one the loop doesn't run.
    for (std::uint32_t i = 0; i < OPTIONS && limit && i <= *limit; ++i) {
        const auto gold = priceOf(prices, i);
        // Skips instead of stopping, so a gap in the prices leaves later options listed with their
        // own numbers.
        if (!gold) continue;
        auto option = rt::make<GoldRefreshSimpleVO>();
        option->gold = *gold;
        option->tip = lang(rt::numberToString(610120 + i));
        option->idx = i + 1;
        if (!first) first = option;
        if (option->idx == isCetern()) chosenListed = true;
        map->add(rt::Value(option));
    }
    // The remembered option is sent by OK: it must be one the player sees.
    if (!chosenListed && first) isCetern() = first->idx;
    // A group per list: the last list's buttons go with it.
    group() = rt::make<components::RadioButtonGroup>();
    // Set after the choice and the group are settled, so rows that read either while filling see
    // the new state.
    goldList->setData(map);
    SinglePanel1::setValue(value);
}

void GoldRefreshPartnerPanel::startup() {
    SinglePanel1::startup();
    // A second startup without a reset would otherwise connect each handler twice.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &GoldRefreshPartnerPanel::okBtnClickHandler);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &GoldRefreshPartnerPanel::cancelBtnClickHandler);
    _shownListeners.on(*goldList, ListEvent::ITEM_SELECTED, this, &GoldRefreshPartnerPanel::goldListItemClick);
}

void GoldRefreshPartnerPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

void GoldRefreshPartnerPanel::goldListItemClick(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    // The event may carry a renderer or the option itself; data of another type leaves the choice
    // unchanged.
    const rt::Value data = render ? render->data() : e.data;
    if (auto option = data.as<GoldRefreshSimpleVO>()) isCetern() = option->idx;
}

void GoldRefreshPartnerPanel::okBtnClickHandler(rt::MouseEvent&) {
    // With an empty list nothing is sent, but the panel still closes.
    if (goldList->data() && goldList->data()->length() > 0)
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INN,
                                                        rt::make<events::inn::RefreshInnPartnerEvent>(isCetern(), false));
    closePanel();
}

void GoldRefreshPartnerPanel::cancelBtnClickHandler(rt::MouseEvent&) { closePanel(); }

}  // namespace game::module::inn
