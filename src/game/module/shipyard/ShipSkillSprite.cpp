/*
 * Fills a sheet of texts and bars from one ship's values. The constructor takes the parts from the
 * layout and replaces missing bars, so setValue can use the bars without checking them. setValue
 * works in two passes: the base values first, then, unless isBase is set, the current supplies and
 * sailors over them. Texts go through html and bars through standAt, which turns a percentage into
 * a frame number.
 */
#include "game/module/shipyard/ShipSkillSprite.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"

namespace game::module::shipyard {

using vo::item::ItemStuffVO;
using vo::shipyard::ShipSimpleVO;

RT_DEFINE_CLASS(ShipSkillSprite, "game.module.shipyard.ShipSkillSprite") {
    c.var(u"magicText", &ShipSkillSprite::magicText)
        .var(u"sailorText", &ShipSkillSprite::sailorText)
        .var(u"supplyText", &ShipSkillSprite::supplyText)
        .var(u"speedText", &ShipSkillSprite::speedText)
        .var(u"attackText", &ShipSkillSprite::attackText)
        .var(u"defendText", &ShipSkillSprite::defendText)
        .var(u"sailorBar", &ShipSkillSprite::sailorBar)
        .var(u"supplyBar", &ShipSkillSprite::supplyBar)
        .var(u"speedBar", &ShipSkillSprite::speedBar)
        .var(u"attackBar", &ShipSkillSprite::attackBar)
        .var(u"defenceBar", &ShipSkillSprite::defenceBar)
        .constructible();
}

namespace {

const char16_t* const BONUS_COLOUR = u"0b7200";

rt::String digits(double n) { return rt::numberToString(n); }

// The frame of a percentage: rounded, within the clip's frames (1 at least).
void standAt(const rt::Ref<rt::MovieClip>& bar, double percent) {
    // Frames count from 1, so 0 and negative percentages stand at frame 1, as does a result that
    // is not finite, such as one from a zero maximum. 47.5 gives frame 48. Values above 100 are
    // passed on unchanged.
    double frame = std::round(percent);
    if (!std::isfinite(frame) || frame < 1) frame = 1;
    bar->gotoAndStop(rt::Value(frame));
}

void html(const rt::Ref<display::GameTextField>& t, const rt::String& text) { t->setHtmlText(text); }

}  // namespace

ShipSkillSprite::ShipSkillSprite() {
    setName(u"shipSkillSprite");
    const auto layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipSkillSprite");
    layout.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    // Walks over the addresses of the fields, so that a replacement clip is stored in the field
    // itself and not in a copy.
    for (auto* bar : {&sailorBar, &supplyBar, &speedBar, &attackBar, &defenceBar}) {
        if (!ui::Layout::missing(*bar)) continue;  // a layout without the bar: a plain clip of 100 frames
        rt::Timeline frames;
        // One frame for each percent, which is the scale standAt works in.
        frames.totalFrames = 100;
        *bar = rt::make<rt::MovieClip>(frames);
        addChild(*bar);
    }
    // Set after the loop so that the replacement clips carry the same names as those from the
    // layout.
    sailorBar->setName(u"sailorBar");
    supplyBar->setName(u"supplyBar");
    speedBar->setName(u"speedBar");
    attackBar->setName(u"attackBar");
    defenceBar->setName(u"defenceBar");
    for (const auto& t : {magicText, sailorText, supplyText, speedText, attackText, defendText})
        t->setTextType(u"htmlText");
}

// A null ship leaves the sheet as it was. Without shipBase the first pass is skipped, and attack,
// defence and speed keep what they showed before.
void ShipSkillSprite::setValue(const rt::Ref<ShipSimpleVO>& value, bool isBase) {
    if (!value) return;
    html(magicText, value->magic);
    magicText->setToolTip(value->magic_intro);
    if (const auto& base = value->shipBase) {
        // The bonus is fetched in two forms: these numbers go into the bars, while
        // getValueByCategory gives the coloured string appended to the text.
        const double cannon = value->getValueByStuffCategory(ItemStuffVO::CANNON);
        const double deck = value->getValueByStuffCategory(ItemStuffVO::DECK);
        const double sails = value->getValueByStuffCategory(ItemStuffVO::SAILS);
        html(attackText, digits(base->attack) + value->getValueByCategory(ItemStuffVO::CANNON, BONUS_COLOUR));
        html(defendText, digits(base->defence) + value->getValueByCategory(ItemStuffVO::DECK, BONUS_COLOUR));
        html(speedText, digits(base->speed) + value->getValueByCategory(ItemStuffVO::SAILS, BONUS_COLOUR));
        html(supplyText, digits(base->supplies));
        html(sailorText, digits(base->sailors));
        // With attack 30, a cannon bonus of 10 and a maximum of 200, the bar stands at 40 * 100 /
        // 200 = frame 20.
        standAt(attackBar, (base->attack + cannon) * 100 / ShipSimpleVO::MAX_ATTACK);
        standAt(defenceBar, (base->defence + deck) * 100 / ShipSimpleVO::MAX_DEFENCE);
        // Speed is measured from its minimum, not from zero. With limits of 10 and 60, base 25 and
        // sails 5 give (30 - 10) * 100 / 50 = frame 40, and a ship at the minimum stands at frame
        // 1.
        standAt(speedBar, (base->speed + sails - ShipSimpleVO::MIN_SPEED) * 100 /
                              (ShipSimpleVO::MAX_SPEED - ShipSimpleVO::MIN_SPEED));
        standAt(sailorBar, base->sailors * 100 / ShipSimpleVO::MAX_SAILORS);
        standAt(supplyBar, base->supplies * 100 / ShipSimpleVO::MAX_SUPPLYS);
    }
    if (isBase) return;
    // Without current values the base figures from the first pass stay in place.
    if (const auto& now = value->shipAttribute) {
        const double supplies = value->getValueByStuffCategory(ItemStuffVO::SUPPLIES);
        const double sailors = value->getValueByStuffCategory(ItemStuffVO::SAILORS);
        // The current value already contains the bonus, so it is subtracted before the bonus
        // string is appended. With 120 supplies of which 20 are bonus, the text starts with 100,
        // while the bar below is set from the full 120.
        html(supplyText, digits(now->supplies - supplies) + value->getValueByCategory(ItemStuffVO::SUPPLIES, BONUS_COLOUR));
        html(sailorText, digits(now->sailors - sailors) + value->getValueByCategory(ItemStuffVO::SAILORS, BONUS_COLOUR));
        standAt(sailorBar, now->sailors * 100 / ShipSimpleVO::MAX_SAILORS);
        standAt(supplyBar, now->supplies * 100 / ShipSimpleVO::MAX_SUPPLYS);
    }
}

}  // namespace game::module::shipyard
