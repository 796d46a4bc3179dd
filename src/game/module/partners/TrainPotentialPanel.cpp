/*
 * Shows what raising the selected officer's gain limit costs and brings, and sends the request on
 * confirmation. show passes the player's potential items in as the panel's value; onCreated builds
 * the fixed parts, and setValue fills in the rest. The officer is not part of that value: setValue
 * and okHandler each ask the partners model for the current selection. The buttons are connected
 * in startup and released in reset, so they react only between those two calls.
 */
#include "game/module/partners/TrainPotentialPanel.h"

#include <algorithm>
#include <exception>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/partners/PartnersPotentialIncreaseEvent.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/item/ItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/partners/PartnerPotentialInfoVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::partners {

using P = TrainPotentialPanel;
RT_DEFINE_CLASS(TrainPotentialPanel, "game.module.partners.TrainPotentialPanel") {
    c.var(u"okBtn", &P::okBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"guildBtn", &P::guildBtn)
        .var(u"titleText", &P::titleText)
        .var(u"limitText", &P::limitText)
        .var(u"limitValueText", &P::limitValueText)
        .var(u"itemTitleText", &P::itemTitleText)
        .var(u"numText", &P::numText);
}

using vo::item::ItemPotentialVO;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingTab/trainPotentialPanel"); }

// Nothing is cached, so a request goes out for the officer selected at the time of the click, even
// if the panel was filled for another one.
rt::Ref<vo::partners::PartnerSimpleVO> selected() {
    return model::PartnersModelLocator::getInstance()->partnersVO->seletePartner();
}

// The static potential table's first item; null while there is none or the table cannot be read.
rt::Ref<ItemPotentialVO> potentialItem() {
    // An exception from the static data is turned into null, which makes setValue skip the item's
    // picture and title but still show the numbers.
    try {
        const auto table = common::StaticData::getInstance()->potentialStaticData();
        return table && table->length() > 0 ? table->getValueByIndex(0).as<ItemPotentialVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void html(const rt::Ref<display::GameTextField>& t, const rt::String& text) { t->setHtmlText(text); }

rt::String number(double n) { return rt::numberToString(n); }

}  // namespace

void TrainPotentialPanel::show(const rt::Ref<utils::HashMap>& potentials) {
    open<TrainPotentialPanel>(rt::Value(potentials));
}

// The size comes from the layout's config entry. Negative numbers are raised to 0 before the cast,
// since -1 would turn into 4294967295 as an unsigned value.
TrainPotentialPanel::TrainPotentialPanel(Token)
    : SinglePanel1(common::lang(u"610112"), common::WindowName::GOVERNOR_CERTAIN_WINDOW,
                   static_cast<std::uint32_t>(std::max(0, layout().entry(u"config").integer(u"width"))),
                   static_cast<std::uint32_t>(std::max(0, layout().entry(u"config").integer(u"height"))),
                   u"singlePanel2") {}

void TrainPotentialPanel::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    _itemList = config.place(rt::make<item::ItemList>(), u"itemList", *this);
    // This label is set once and does not change with the officer; setValue measures its width, so
    // the text has to be in place by then.
    html(limitText, common::lang(u"610048"));
    html(numText, u"0");
}

void TrainPotentialPanel::setValue(const rt::Value& value) {
    // The base class gets the value before the officer is checked, which is why the panel can open
    // with nothing filled in.
    SinglePanel1::setValue(value);
    const auto partner = selected();
    if (!partner) return;
    _potentialHashMap = value.as<utils::HashMap>();
    const auto& info = partner->partnerPotentialInfoVO;
    // An officer without potential info counts as needing 0 items and gaining 0, so both sides of
    // the arrow show the same limit.
    const std::uint32_t require = info ? info->require : 0, nextAdd = info ? info->next_add : 0;

    if (const auto item = potentialItem()) {
        _itemList->setData(rt::Value(item));
        html(itemTitleText, item->title);
    }
    // Grey is the starting state and is lifted only by an entry found in the player's map. With 5
    // needed, 4 owned stays grey and 5 shows in colour; with no entry the picture is grey even
    // when 0 are needed.
    bool grey = true;
    std::uint32_t owned = 0;
    if (_potentialHashMap && _potentialHashMap->length() > 0)
        if (const auto mine = _potentialHashMap->getValueByIndex(0).as<ItemPotentialVO>()) {
            owned = mine->amount;
            grey = owned < require;
        }
    if (_itemList->icon)
        _itemList->icon->setFilterList(grey ? std::vector<rt::Ref<rt::BitmapFilter>>{effects::ASStyle::GRAY_FILTER()}
                                            : std::vector<rt::Ref<rt::BitmapFilter>>{});
    html(numText, number(owned));

    // The cell's own number is the amount needed; the panel's numText, set just above, is the
    // amount owned.
    html(_itemList->numText, number(require));
    // The field takes HTML, so characters such as < in the title have to be escaped to appear as
    // text.
    html(titleText, com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(partner->title));
    // The value and the item cell both start 5 pixels after the label's text, whatever its length:
    // a label at x 20 with text 60 wide puts them at 85.
    const double x = limitText->textWidth() + limitText->x() + 5;
    limitValueText->setX(x);
    _itemList->setX(x);
    // The sum is made in double, so adding the gain cannot wrap around as an unsigned sum could.
    html(limitValueText, number(partner->max_attributes_add) + u" -> " +
                             number(static_cast<double>(partner->max_attributes_add) + nextAdd));
}

void TrainPotentialPanel::startup() {
    SinglePanel1::startup();
    // Dropping old connections first keeps a repeated startup from handling one click twice.
    _shownListeners.clear();
    if (okBtn) _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okHandler);
    if (cancelBtn) _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelHandler);
    if (guildBtn) _shownListeners.on(*guildBtn, rt::MouseEvent::CLICK, this, &P::guildHandler);
}

void TrainPotentialPanel::reset() {
    SinglePanel1::reset();
    // Only the officer's title is blanked; the numbers and the item stay until the next setValue
    // replaces them.
    html(titleText, u"");
    _shownListeners.clear();
}

void TrainPotentialPanel::okHandler(rt::MouseEvent&) {
    // The owned number is not compared with the number needed: the server decides.
    if (const auto partner = selected())
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_PARTNERS,
            rt::make<events::partners::PartnersPotentialIncreaseEvent>(partner->role_partner_id));
    // The panel closes whether or not an officer was there to send a request for.
    closePanel();
}

void TrainPotentialPanel::cancelHandler(rt::MouseEvent&) { closePanel(); }

void TrainPotentialPanel::guildHandler(rt::MouseEvent&) {
    closePanel();
    guild::showGuild(common::WindowName::GUILD_EXCHANGE_TAB);
}

}  // namespace game::module::partners
