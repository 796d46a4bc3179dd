/*
 * Presents one partner for hire and sends the request to recruit it. setData copies the prices and
 * the candidate id into fields, and the click handler works from those copies. A click compares
 * the player's coins with the price: enough coins send the recruit event at once, too few open the
 * pay panel, whose callback sends the same event with its flag set to true.
 */
#include "game/module/inn/RecruitPartnerItem.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/inn/PartnerEntryTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::inn {

using P = RecruitPartnerItem;
RT_DEFINE_CLASS(RecruitPartnerItem, "game.module.inn.RecruitPartnerItem") {
    c.var(u"buyBtn", &P::buyBtn)
        .var(u"nameText", &P::nameText)
        .var(u"coinsText", &P::coinsText)
        .var(u"fitText", &P::fitText)
        .var(u"abilityText", &P::abilityText)
        .constructible();
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using utils::StringUtil;

RecruitPartnerItem::RecruitPartnerItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INN(), u"partnerItem");
    // 220 by 70 applies where the layout gives no size.
    setItemWidth(config.integer(u"width", 220));
    setItemHeight(config.integer(u"height", 70));
    config.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::Text});
    // The portrait's holder is the layout's class; a plain holder where the layout names none.
    const auto icon = config.entry(u"imgIcon");
    if (!icon.key(u"view").isEmpty()) imgIcon = rt::as<rt::DisplayObjectContainer>(config.view(u"imgIcon", *this, u"imgIcon"));
    if (!imgIcon) imgIcon = config.place(rt::make<rt::Sprite>(), u"imgIcon", *this);
    // Created once and placed in the holder; setData later only loads another picture into it.
    _gameLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _gameLoader->setName(u"gameLoader");
    imgIcon->addChild(_gameLoader);
    _listeners.on(*buyBtn, rt::MouseEvent::CLICK, this, &RecruitPartnerItem::clickHandler);
    // The button is the row's own child: its handler goes with the row.
    increaseBtn = listenForPartnerTip(*this, _listeners);
}

// A value that is not a RecruitPartnerSimpleVO returns early and leaves the texts, prices and id
// of the previous candidate in place.
void RecruitPartnerItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto candidate = data().as<vo::inn::RecruitPartnerSimpleVO>();
    if (!candidate) return;
    __coins = candidate->coins;
    _gole = candidate->golds;
    _candidateId = candidate->candidate_id;
    nameText->setText(candidate->title);
    nameText->setTextColor(vo::partners::PartnerSimpleVO::rareColor(static_cast<std::int32_t>(candidate->rare)));
    // Keeps the name field from becoming a mouse target of its own above the row.
    nameText->setMouseEnabled(false);
    coinsText->setText(StringUtil::substitute(lang(u"810311"), rt::Value(rt::numberToString(candidate->coins))));
    fitText->setText(StringUtil::substitute(
        lang(u"810309"), rt::Value(candidate->suitable ? candidate->suitable->suitableJobString : rt::String::empty())));
    // The row shows only the highest of the six base attributes: 40, 55, 30, 20, 10 and 35 give
    // 55. A candidate without base attributes shows 0.
    std::uint32_t best = 0;
    if (const auto& b = candidate->base)
        best = std::max({b->drive, b->leadership, b->knowledge, b->insight, b->fencing, b->arithmetic});
    abilityText->setText(StringUtil::substitute(lang(u"810310"), rt::Value(rt::numberToString(best))));
    _gameLoader->loadElement(utils::ImgUrlUtil::ifNamed(&utils::ImgUrlUtil::getImage, candidate->header, u"png"));
}

void RecruitPartnerItem::clickHandler(rt::MouseEvent&) {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    // Fractions of a coin do not count: 99.9 becomes 99 and falls short of a price of 100. Without
    // a role the player has 0 coins, so any price above 0 leads to the pay panel.
    const double coins = role ? std::floor(role->coins) : 0;
    // Compared as doubles, so a large coin balance is not cut down to an integer type; a balance
    // equal to the price is enough.
    if (coins < static_cast<double>(__coins)) {
        PayPanel::showPayPanel(lang(u"810316"), static_cast<std::int32_t>(_gole),
                               rt::weakly(this, &RecruitPartnerItem::alertClickHandler), u"", u"", 1);
        // Nothing is sent yet at this point; the request waits for alertClickHandler.
        return;
    }
    // The false marks a purchase with coins.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INN,
                                                    rt::make<events::inn::RecruitInnPartnerEvent>(_candidateId, false));
}

// Called back by the pay panel; true marks the purchase with gold for the candidate the row holds.
void RecruitPartnerItem::alertClickHandler() {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INN,
                                                    rt::make<events::inn::RecruitInnPartnerEvent>(_candidateId, true));
}

}  // namespace game::module::inn
