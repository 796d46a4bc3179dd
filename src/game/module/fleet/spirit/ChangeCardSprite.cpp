/*
 * Presents a spirit card over a black backdrop, with the spirit it would yield and buttons to take
 * it or ask for another. There are two ways in: setValue fades the backdrop in, and changeCard
 * turns the former card over into the new one. Both end in showComplete, which fills the view from
 * the shared card field and has show attach the listeners. The gold button stores the current
 * card's name before it sends its request, because the next turn starts from that face. The
 * divination board supplies the cards already taken, which decide the group bonus.
 */
#include "game/module/fleet/spirit/ChangeCardSprite.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/spirit/SpiritChangeCardEvent.h"
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/module/fleet/spirit/CardMovieItem.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fleet::spirit {

using C = ChangeCardSprite;
RT_DEFINE_CLASS(ChangeCardSprite, "game.module.fleet.spirit.ChangeCardSprite") {
    c.var(u"okBtn", &C::okBtn)
        .var(u"goldBtn", &C::goldBtn)
        .var(u"spiritTitleText", &C::spiritTitleText)
        .var(u"spiritValueText", &C::spiritValueText);
}

using common::CommonNew;
using common::lang;
using rt::tween::TweenMax;
using vo::common::ResourceResultVO;
using vo::shipyard::SpiritCardVO;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_FLEET(), u"changeCardSprite"); }

// Also for the card's two sides, which a card item makes only from a document that has them.
void shown(const rt::Ref<rt::DisplayObject>& view, bool visible) {
    if (view) view->setVisible(visible);
}

// The first group of the static table whose cards are exactly these, in this order.
rt::Ref<vo::shipyard::SpiritGroupVO> groupOf(const std::vector<rt::Ref<SpiritCardVO>>& cards) {
    const auto groups = common::StaticData::getInstance()->spiritGroupsStaticData();
    if (!groups) return nullptr;
    for (int i = 0; i < groups->length(); ++i) {
        auto g = groups->getValueByIndex(i).as<vo::shipyard::SpiritGroupVO>();
        // The lengths must agree, so a pair is not matched by the first two cards of a larger
        // group.
        if (!g || !g->cards || g->cards->length() != static_cast<int>(cards.size())) continue;
        bool same = true;
        for (std::size_t k = 0; k < cards.size() && same; ++k) {
            auto member = g->cards->getValueByIndex(static_cast<int>(k)).as<SpiritCardVO>();
            // Position counts: a group listing ids 3, 5 matches cards 3, 5 but not 5, 3. A missing
            // card on either side ends the match.
            same = member && cards[k] && member->card_id == cards[k]->card_id;
        }
        if (same) return g;
    }
    return nullptr;
}

}  // namespace

// The backdrop is drawn fully opaque here; its translucency comes later from the alpha tween in
// setValue.
ChangeCardSprite::ChangeCardSprite() {
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    const auto h = static_cast<std::uint32_t>(CommonNew::GAME_STAGE_MAX_HEIGHT * scale);
    _middleLine = rt::make<rt::Sprite>();
    _middleLine->setName(u"middleLine");
    _middleLine->graphics()->beginFill(0x000000, 1);
    _middleLine->graphics()->drawRect(0, 0, CommonNew::GAME_STAGE_MAX_WIDTH * scale, h);
    _middleLine->graphics()->endFill();
}

void ChangeCardSprite::onCreated() {
    const auto& ui = common::Common::ui();
    // The backdrop goes into the layer before the sprite, so that it lies behind the card and the
    // buttons.
    ui->addToTopLayer(_middleLine);
    ui->addToTopLayer(self<rt::DisplayObject>());
    const auto config = layout();
    config.build(*this, *this, {ui::Layout::Kind::Button, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    cardIcon = config.place(rt::make<rt::Sprite>(), u"icon", *this, u"cardIcon");
    cardMovieItem = rt::make<CardMovieItem>();
    cardMovieItem->setName(u"cardMovieItem");
    cardMovieItem->setVisible(false);
    addChild(cardMovieItem);
    spiritIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::SPIRIT), 0, 0, true, false),
                              u"spiritIcon", *this, u"spiritIcon");
    utils::ToolTipUtil::getInstance(spiritIcon)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::SPIRIT));
    spiritTitleText->setHtmlText(lang(u"1400414"));
    // Hiding needs the backdrop and the parts made above, so it follows the building of the
    // layout.
    hide();
    initPositionResize();
    // Kept apart from the listeners of a showing, so the sprite is also re-centred while it is
    // hidden.
    if (const auto& dispatcher = CommonNew::commonEventDispatcher())
        _resizeListeners.on(*dispatcher, CommonNew::GAME_STAGE_RESIZE, this, &C::onResize);
}

// The parts' tweens stop with the sprite.
ChangeCardSprite::~ChangeCardSprite() {
    for (const rt::Ref<rt::DisplayObject>& target :
         {rt::Ref<rt::DisplayObject>(cardMovieItem), rt::Ref<rt::DisplayObject>(cardIcon), rt::Ref<rt::DisplayObject>(_middleLine)})
        if (target) TweenMax::killTweensOf(target);
}

// The backdrop is a sibling in the top layer and not a child, so it has to be taken off its parent
// separately.
void ChangeCardSprite::dispose() {
    _shownListeners.clear();
    _resizeListeners.clear();
    for (const rt::Ref<rt::DisplayObject>& target :
         {rt::Ref<rt::DisplayObject>(cardMovieItem), rt::Ref<rt::DisplayObject>(cardIcon), rt::Ref<rt::DisplayObject>(_middleLine)})
        if (target) TweenMax::killTweensOf(target);
    if (_middleLine && _middleLine->parent()) _middleLine->parent()->removeChild(_middleLine);
    if (parent()) parent()->removeChild(self<rt::DisplayObject>());
}

void ChangeCardSprite::initPositionResize(rt::Event*) {
    // Centres an area of 1000 x 600: a stage 1400 wide gives x = 200, and one 900 wide gives x =
    // -50, cutting both edges equally.
    setX((CommonNew::gameStageWidth() - 1000) / 2);
    setY((CommonNew::gameStageHeight() - 600) / 2);
}

void ChangeCardSprite::showText(bool flag) {
    shown(spiritTitleText, flag);
    shown(spiritIcon, flag);
    shown(spiritValueText, flag);
}

void ChangeCardSprite::show() {
    setVisible(true);
    _middleLine->setVisible(true);
    common::Common::ui()->addToTopLayer(self<rt::DisplayObject>());
    // A card change leads back here without a hide in between; without this clearing, the handlers
    // would be attached twice and one click would send two requests.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &C::okBtnClickHandler);
    _shownListeners.on(*goldBtn, rt::MouseEvent::CLICK, this, &C::goldBtnClickHandler);
    _shownListeners.on(*goldBtn, rt::MouseEvent::MOUSE_OVER, this, &C::goldBtnMouseOverHandler);
    _shownListeners.on(*goldBtn, rt::MouseEvent::MOUSE_OUT, this, &C::goldBtnMouseOutHandler);
    _shownListeners.on(*cardIcon, rt::MouseEvent::MOUSE_OVER, this, &C::cardIconMouseOverHandler);
    _shownListeners.on(*cardIcon, rt::MouseEvent::MOUSE_OUT, this, &C::cardIconMouseOutHandler);
}

void ChangeCardSprite::hide() {
    setVisible(false);
    _middleLine->setVisible(false);
    _shownListeners.clear();
    showText(false);
}

void ChangeCardSprite::clear() { cardIcon->removeChildren(); }

// Starts the fade only; what appears at its end is whatever the card field holds by then.
void ChangeCardSprite::setValue(const rt::Ref<SpiritCardVO>&) {
    clear();
    // A bgAlpha that converts to NaN fails the comparison with itself below, and 0.5 is used
    // instead.
    const double alpha = rt::toNumber(layout().entry(u"config").key(u"bgAlpha"));
    TweenMax::fromTo(_middleLine, _time, {{u"autoAlpha", 0}, {u"visible", false}},
                     {{u"autoAlpha", alpha == alpha ? alpha : 0.5},
                      {u"visible", true},
                      {u"onComplete", rt::tween::Callback(rt::weakly(this, &C::showComplete))}});
}

// The common end of the fade and of the card turn. It swaps the turning card for the still icon
// and empties the icon first, so pictures don't pile up over repeated changes. Without a card the
// buttons and labels still appear, but no picture or value is set.
void ChangeCardSprite::showComplete() {
    show();
    clear();
    shown(okBtn, true);
    shown(goldBtn, true);
    cardMovieItem->setVisible(false);
    cardIcon->setVisible(true);
    showText(true);
    if (!card) return;
    cardIcon->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getCardImg(card->name), 0, 0, true, false));
    // The board's own card item gets the same face, so both show the same card.
    if (auto board = DivinationPanel::instance()) board->cardMovieItem->setData(card->name);
    const std::uint32_t v = getSpiritValue();
    spiritValueText->setHtmlText(vo::item::ItemBasicVO::getColor(rt::numberToString(v), u"ffff00", false) + u"    " + lang(u"1400415"));
    spiritValueText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, v));
    tweenBestGroup();
    // This has to follow the lines that show both buttons, since it hides the gold one again for
    // Japanese and moves the remaining button.
    if (CommonNew::language() == CommonNew::JP) {
        shown(goldBtn, false);
        okBtn->setX(454);
    }
}

// The card's own spirit plus the bonus of the group it completes with the last cards taken. With A
// and B taken and C shown, B-C is tried first and then A-B-C. If C is worth 10, the pair 30 and
// the triple 50, the result is 60: the triple replaces the pair's bonus and is not added to it.
std::uint32_t ChangeCardSprite::getSpiritValue() const {
    if (!card) return 0;
    const std::uint32_t base = card->spirit;
    const auto board = DivinationPanel::instance();
    const auto taken = board ? board->cardData : nullptr;
    if (!taken || taken->length() == 0) return base;
    const int n = taken->length();
    auto at = [&](int i) { return taken->getValueByIndex(i).as<SpiritCardVO>(); };
    std::uint32_t result = base;
    if (const auto pair = groupOf({at(n - 1), card})) result = pair->spirit + card->spirit;
    // With a single card taken, the index n - 2 below would be -1.
    if (n < 2) return result;
    if (const auto triple = groupOf({at(n - 2), at(n - 1), card})) return triple->spirit + card->spirit;
    return result;
}

// Pulses the icon when the shown card is the one the model names as perfect. Three repeats with
// yoyo make four passes of 0.5 s, so the glow runs for 2 s and ends where it began.
void ChangeCardSprite::tweenBestGroup() {
    const auto& perfect = model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO;
    if (!perfect || !card || perfect->card_id != card->card_id) return;
    TweenMax::to(cardIcon, 0.5,
                 {{u"glowFilter", rt::Value(utils::glow::cardPulseVars())},
                  {u"yoyo", true},
                  {u"repeat", 3},
                  {u"onComplete", rt::tween::Callback(rt::weakly(this, &C::showResult))}});
}

// Removes the glow filter that the finished pulse leaves on the icon.
void ChangeCardSprite::showResult() { cardIcon->setFilters(nullptr); }

// Turns the former card into the new one in four half-turns: old face to the edge, back opening,
// back to the edge, new face opening. Sides are swapped only at 90 degrees with scaleX at 0.1,
// where the card is too narrow for the swap to show. A null value clears the card and starts no
// turn.
void ChangeCardSprite::changeCard(const rt::Ref<SpiritCardVO>& value) {
    card = value;
    if (!value) return;
    // Hidden buttons take no clicks, so no second request can start from here during the turn;
    // showComplete shows them again.
    for (const auto& v : {rt::Ref<rt::DisplayObject>(okBtn), rt::Ref<rt::DisplayObject>(goldBtn), rt::Ref<rt::DisplayObject>(cardIcon)})
        shown(v, false);
    showText(false);
    cardMovieItem->setX(512);
    cardMovieItem->setY(cardIcon->y());
    // Relies on the name stored by the gold button's click, as the card field already holds the
    // new card.
    cardMovieItem->setData(beforeCardName);
    shown(cardMovieItem->openCard, true);
    shown(cardMovieItem->closeCard, false);
    cardMovieItem->setVisible(true);
    turn(true, &C::tweenComplete);
}

// One half-turn of the card; next starts distance_time after it (a zero-length tween with that
// delay), so the next half-turn takes the two properties over from this one.
void ChangeCardSprite::turn(bool firstHalf, void (ChangeCardSprite::*next)()) {
    // The first half goes from 180 to 90 degrees while scaleX shrinks from 1 to 0.1; the second
    // goes from 90 to 0 while it grows back.
    TweenMax::fromTo(cardMovieItem, open_time, {{u"rotationY", firstHalf ? 180 : 90}, {u"scaleX", firstHalf ? 1 : 0.1}},
                     {{u"rotationY", firstHalf ? 90 : 0}, {u"scaleX", firstHalf ? 0.1 : 1}});
    if (!next) return;
    // Overwrite 0 lets this waiting tween run beside the half-turn on the same target instead of
    // stopping it.
    rt::tween::TweenVars wait{{u"onComplete", rt::tween::Callback(rt::weakly(this, next))}, {u"overwrite", 0}};
    wait.delay = distance_time;
    TweenMax::to(cardMovieItem, 0, wait);
}

void ChangeCardSprite::tweenComplete() {
    shown(cardMovieItem->openCard, false);
    shown(cardMovieItem->closeCard, true);
    turn(false, &C::tweenComplete2);
}

void ChangeCardSprite::tweenComplete2() {
    // The face is exchanged while the back is showing. Setting the data rebuilds both sides, so
    // their visibility is set again right after.
    if (card) cardMovieItem->setData(card->name);
    shown(cardMovieItem->closeCard, true);
    shown(cardMovieItem->openCard, false);
    turn(true, &C::tweenComplete3);
}

void ChangeCardSprite::tweenComplete3() {
    shown(cardMovieItem->closeCard, false);
    shown(cardMovieItem->openCard, true);
    // The last half-turn carries its own completion callback, so the still icon replaces the card
    // when the movement ends and not after the fixed wait that turn uses.
    TweenMax::fromTo(cardMovieItem, open_time, {{u"rotationY", 90}, {u"scaleX", 0.1}},
                     {{u"rotationY", 0}, {u"scaleX", 1}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &C::showComplete))}});
}

void ChangeCardSprite::okBtnClickHandler(rt::MouseEvent&) {
    const auto board = DivinationPanel::instance();
    // Without a board the request carries lattice 0.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                    rt::make<events::fleet::spirit::SpiritTakeCardEvent>(board ? board->lattice() : 0));
}

void ChangeCardSprite::goldBtnClickHandler(rt::MouseEvent&) {
    if (!card) return;
    // Stored before the request goes out, because changeCard overwrites the card field and then
    // needs this name for the old face.
    beforeCardName = card->name;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET, rt::make<events::fleet::spirit::SpiritChangeCardEvent>());
}

void ChangeCardSprite::goldBtnMouseOverHandler(rt::MouseEvent&) {
    const auto& selection = model::FleetModelLocator::getInstance()->spiritSelectCardVO;
    // The price is read afresh from the model on each hover, so a changed price shows the next
    // time; without a selection it is 0.
    refresh_need_gold = selection ? selection->change_card_gold : 0;
    auto tip = rt::make<rt::DynObject>();
    tip->set(u"title", rt::Value(rt::String::empty()));
    tip->set(u"label", rt::Value(lang(u"1400391")));
    tip->set(u"introduction", rt::Value(lang(u"200369") + rt::numberToString(refresh_need_gold)));
    tip->set(u"type", rt::Value(rt::String(ResourceResultVO::GOLD)));
    gameUI::BlessChangeTipPanel::getInstance()->setData(rt::Value(tip));
}

void ChangeCardSprite::goldBtnMouseOutHandler(rt::MouseEvent&) {
    // The tip is asked to close only if the panel exists already.
    if (gameUI::BlessChangeTipPanel::exists()) gameUI::BlessChangeTipPanel::getInstance()->removeEvent(rt::Value(true));
}

void ChangeCardSprite::cardIconMouseOverHandler(rt::MouseEvent&) {
    if (card) gameUI::SpiritCardToolTip::getInstance()->setData(card);
}

void ChangeCardSprite::cardIconMouseOutHandler(rt::MouseEvent&) {
    if (gameUI::SpiritCardToolTip::exists()) gameUI::SpiritCardToolTip::getInstance()->removeEvent(rt::Value(true));
}

}  // namespace game::module::fleet::spirit
