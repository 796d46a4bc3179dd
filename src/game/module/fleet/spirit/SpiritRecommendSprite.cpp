/*
 * Looks up one card and one group by id in the static tables and shows them as a line of text, an
 * icon, a number and a picture. The constructor makes the lasting parts once, and setData refills
 * them for each new recommendation. recommendCardVO links data and pointer: setData stores the
 * card there and the hover handler passes it to the shared tip. If either id is not found, the
 * whole sprite is hidden.
 */
#include "game/module/fleet/spirit/SpiritRecommendSprite.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/spirit/SpiritTimeItem.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/module/gameUI/bg/TitleBg.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::spirit {

using S = SpiritRecommendSprite;
RT_DEFINE_CLASS(SpiritRecommendSprite, "game.module.fleet.spirit.SpiritRecommendSprite") {
    c.var(u"recommendCardTitleText", &S::recommendCardTitleText).var(u"recommendCardSpiritText", &S::recommendCardSpiritText);
}

using common::lang;
using vo::common::ResourceResultVO;

namespace {
ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/recommend"); }
}  // namespace

SpiritRecommendSprite::SpiritRecommendSprite() {
    const auto config = layout();
    const auto bg = config.entry(u"recommendTitleBg");
    recommendTitleBg = config.place(rt::make<gameUI::bg::TitleBg>(lang(u"1400407")), u"recommendTitleBg", *this, u"recommendTitleBg");
    // The casts need a width and a height in the layout that are not negative.
    recommendTitleBg->setBgSize(static_cast<std::uint32_t>(bg.integer(u"width")), static_cast<std::uint32_t>(bg.integer(u"height")));
    // The strip and the title are parts of TitleBg and may be null, so each is tested before it is
    // moved.
    if (const auto& strip = recommendTitleBg->titleBg) strip->setX(bg.integer(u"titleBgX"));
    if (const auto& title = recommendTitleBg->titleText) title->setX(bg.integer(u"titleX"));
    recommendCard = config.place(rt::make<rt::Sprite>(), u"recommendCard", *this, u"recommendCard");
    recommendCardSpirit = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::SPIRIT), 0, 0, true, false),
                                       u"recommendCardSpirit", *this, u"recommendCardSpirit");
    utils::ToolTipUtil::getInstance(recommendCardSpirit)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::SPIRIT));
    // The listeners sit on the holder and not on the picture, because setData discards the picture
    // on each call; on the holder they need attaching only once.
    _listeners.on(*recommendCard, rt::MouseEvent::MOUSE_OVER, this, &S::recommendCardMouseOverHandler);
    _listeners.on(*recommendCard, rt::MouseEvent::MOUSE_OUT, this, &S::recommendCardMouseOutHandler);
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
}

void SpiritRecommendSprite::setData(std::uint32_t card_id, std::uint32_t group_id) {
    const auto& data = common::StaticData::getInstance();
    const auto cards = data->spiritCardsStaticData();
    const auto groups = data->spiritGroupsStaticData();
    // A table that is not there is treated like an unknown id: the lookup gives null and the check
    // below reports it.
    const auto card = cards ? cards->getValueByKey(rt::Value(card_id)).as<vo::shipyard::SpiritCardVO>() : nullptr;
    const auto group = groups ? groups->getValueByKey(rt::Value(group_id)).as<vo::shipyard::SpiritGroupVO>() : nullptr;
    if (!card || !group) {
        utils::Log::print(this, u"divination target: no card " + rt::numberToString(card_id) + u" or group " +
                                   rt::numberToString(group_id) + u" in the static tables");
        // Returning here leaves the earlier texts, picture and recommendCardVO unchanged behind
        // the hidden sprite. Nothing in this class makes it visible again, so that is up to its
        // owner.
        setVisible(false);
        return;
    }
    const rt::String line = lang(u"1400408") + SpiritTimeItem::darkTitle(card->card_id, card->title) + lang(u"1400409");
    recommendCardTitleText->setHtmlText(utils::StringUtil::substitute(lang(u"1400406"), line));
    recommendCardSpiritText->setHtmlText(rt::numberToString(group->spirit));
    recommendCardSpiritText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, group->spirit));
    // The order counts: the title's width is read after its text is set, and the number's place
    // needs the icon's new x. A title at x 20 that is 150 wide puts the icon at 170; an icon 40
    // wide then puts the number at 170 + 40 - 10 = 200.
    recommendCardSpirit->setX(recommendCardTitleText->x() + recommendCardTitleText->width());
    recommendCardSpiritText->setX(recommendCardSpirit->x() + recommendCardSpirit->width() - 10);
    recommendCard->removeChildren();
    // Stored only once both lookups have succeeded, so the tip and the picture belong to the same
    // card.
    recommendCardVO = card;
    auto picture = rt::make<components::GameLoader>(utils::ImgUrlUtil::getCardImg(card->name), 0, 0, true, false);
    const double alpha = rt::toNumber(layout().entry(u"recommendCard").key(u"alpha"));
    // Only NaN differs from itself, so this comparison catches an alpha that is not a number and
    // draws the picture opaque. A written 0.5 or 0 is used as it is.
    picture->setAlpha(alpha == alpha ? alpha : 1);
    recommendCard->addChild(picture);
}

void SpiritRecommendSprite::recommendCardMouseOverHandler(rt::MouseEvent&) {
    // Until setData has succeeded once there is no card, and hovering does nothing.
    if (recommendCardVO) gameUI::SpiritCardToolTip::getInstance()->setData(recommendCardVO);
}

void SpiritRecommendSprite::recommendCardMouseOutHandler(rt::MouseEvent&) {
    // The check avoids creating the tip only to remove it when none has been shown yet.
    if (gameUI::SpiritCardToolTip::exists()) gameUI::SpiritCardToolTip::getInstance()->removeEvent(rt::Value(true));
}

}  // namespace game::module::fleet::spirit
