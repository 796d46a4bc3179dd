/*
 * Builds the ship tip once and then refills it in place. Each of the three fill methods writes its
 * own texts or bars, has onResize fit the background and the captain block to them, and then calls
 * init. onResize measures the texts, so it has to run after they are written. It also reads
 * currentShip, which shipOverData sets, so the captain shown belongs to the ship last passed
 * there, whichever fill runs.
 */
#include "game/module/fight/ForceInfo.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/fight/CaptainInfo.h"
#include "game/module/fight/ship/Ship.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"

namespace game::module::fight {

// The six texts are registered by name and no method here assigns them, while the bars are not
// registered and initData sets them by hand.
RT_DEFINE_CLASS(ForceInfo, "game.module.fight.ForceInfo") {
    c.var(u"nameText", &ForceInfo::nameText)
        .var(u"skillsText", &ForceInfo::skillsText)
        .var(u"moraleText", &ForceInfo::moraleText)
        .var(u"solText", &ForceInfo::solText)
        .var(u"supplyText", &ForceInfo::supplyText)
        .var(u"debuffText", &ForceInfo::debuffText);
}

ForceInfo::ForceInfo(Token) { setName(u"forceInfo"); }

// The build runs here and not in the constructor, where a virtual call would not reach an override
// of initData.
void ForceInfo::onCreated(Token) {
    initData();
    common::Common::ui()->addToView3Layer(self<ForceInfo>());
}

namespace {
rt::Ref<rt::MovieClip> bar(ForceInfo& tip, const ui::Layout& layout, const rt::String& entry, const rt::String& name,
                           std::int32_t frame) {
    // A bar whose picture the library lacks is a stand-in on no layer: nothing is drawn.
    rt::Ref<rt::MovieClip> clip;
    layout.viewInto(clip, entry, tip, name);
    clip->setVisible(true);
    clip->gotoAndStop(frame);
    return clip;
}
}  // namespace

void ForceInfo::initData() {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_FIGHT(), u"forceInfo");
    config = layout.xml();
    // Later children draw over earlier ones, so the order counts: background, fixed labels, bars,
    // and then the changing texts on top of the bars.
    layout.build(*this, *this, {ui::Layout::Kind::StaticText});
    // The starting frames show full sailors and supply and empty morale until the first
    // setOverBloodBar.
    _sailorsBar = bar(*this, layout, u"sailorsBar", u"sailorsBar", 100);
    _subplyBar = bar(*this, layout, u"supplyBar", u"supplyBar", 100);
    _mpBar = bar(*this, layout, u"mpBar", u"mpBar", 1);
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    _captainInfo = rt::make<CaptainInfo>();
    addChild(_captainInfo);
}

std::int32_t ForceInfo::barFrame(double value, double full) {
    if (full == 0) return 100;
    const double frame = std::floor(value / full * 100);
    // Written as a negation so that NaN also ends at frame 1. 45 of 60 gives frame 75, 1 of 300
    // floors to 0 and is raised to 1, and 150 of 100 is cut to 100 before the cast.
    if (!(frame >= 1)) return 1;
    return static_cast<std::int32_t>(std::min(frame, 100.0));
}

rt::String ForceInfo::shipName(const rt::String& title) {
    if (title == u"#self#") {
        if (const auto& main = model::MainModelLocator::getInstance()->main)
            if (const auto& role = main->role()) return role->nickname;
    }
    // A "#self#" title also ends here when there is no main data or role, and is then returned as
    // it stands.
    return title.isNull() ? rt::String(u"") : title;
}

void ForceInfo::shipOverData(const rt::Ref<vo::battle::BattleShipVO>& _obj) {
    // Stored before the null check: a null ship leaves the texts alone, but the next onResize then
    // clears the captain block.
    currentShip = _obj;
    if (!_obj) return;
    nameText->setText(shipName(_obj->title) + u"  Lv. " + rt::numberToString(_obj->level));
    skillsText->setText(utils::StringUtil::substitute(common::lang(u"050408"), rt::Value(_obj->magic)));
    onResize();
    init();
}

void ForceInfo::setOverBloodBar(std::int32_t _sailors, std::int32_t _mp, std::int32_t _supply,
                                const rt::Ref<vo::battle::BattleShipVO>& _obj) {
    if (!_obj) return;
    // With full_sailors 0, sailors 80 and _sailors 40 the text reads 40/80 and the bar stands at
    // frame 50.
    const double fullSailors = _obj->full_sailors != 0 ? _obj->full_sailors : _obj->sailors;
    const double fullSupply = _obj->full_supply != 0 ? _obj->full_supply : _obj->supply;
    solText->setText(rt::numberToString(_sailors) + u"/" + rt::numberToString(fullSailors));
    supplyText->setText(rt::numberToString(_supply) + u"/" + rt::numberToString(fullSupply));
    moraleText->setText(rt::numberToString(_mp));
    _sailorsBar->gotoAndStop(barFrame(_sailors, fullSailors));
    // Morale is measured against a fixed 100, so 130 prints as 130 while its bar stays at frame
    // 100.
    _mpBar->gotoAndStop(barFrame(_mp, 100));
    _subplyBar->gotoAndStop(barFrame(_supply, fullSupply));
    onResize();
    init();
}

void ForceInfo::setDebuff(const ship::Ship& _ship) {
    // The table order is the order of the lines in the tip. It points at the ship's own
    // references, so it is valid only during this call.
    const std::pair<const rt::Ref<rt::kit::GBitmapMovieClip>*, const char16_t*> order[] = {
        {&_ship._chaosMc, u"050410"},   {&_ship._fireMc, u"050411"},  {&_ship._leakMc, u"050412"},
        {&_ship._highMc, u"050413"},    {&_ship._backMc, u"050414"},  {&_ship._offsetMc, u"050415"},
        {&_ship._lackingMc, u"050416"}, {&_ship._iceMc, u"050443"},   {&_ship._powerMc, u"050441"},
        {&_ship._strongMc, u"050442"},
    };
    rt::String text = u"";
    // A state counts when its overlay clip exists and is visible. With none the text stays empty,
    // which onResize takes as the sign to use the smaller layout.
    for (const auto& [overlay, id] : order)
        if (*overlay && (*overlay)->visible()) text += utils::StringUtil::substitute(common::lang(id)) + u"\n";
    debuffText->setHtmlText(text);
    onResize();
    init();
}

void ForceInfo::onResize() {
    const double padding = _padding;
    const double nameWidth = nameText ? nameText->width() : 0;
    const double debuffWidth = debuffText ? debuffText->width() : 0;
    const bool noDebuff = !debuffText || debuffText->htmlText().isEmpty();
    std::uint32_t w = 0;
    // The minimum of 130 holds only without states: a name 90 wide gives 130, one 150 wide gives
    // 170. With states, a name of 100 over a text of 80 gives 120, and a text of 120 gives 160.
    if (noDebuff)
        w = nameWidth + padding < 130 ? 130 : static_cast<std::uint32_t>(nameWidth + padding);
    else if (nameWidth > debuffWidth)
        w = static_cast<std::uint32_t>(nameWidth + padding);
    else
        w = static_cast<std::uint32_t>(debuffWidth + 2 * padding);
    std::uint32_t h = noDebuff ? 110 : static_cast<std::uint32_t>(debuffText->height() + 110);
    auto captain = currentShip ? currentShip->partner() : nullptr;
    if (captain) {
        // Placed from the height before the block is added, and filled before it is measured. With
        // h at 110 and a captain block 60 high, it sits at 115 and h becomes 180, which leaves 5
        // above and 5 below.
        _captainInfo->setY(h + 5);
        _captainInfo->data(captain);
        h += static_cast<std::uint32_t>(_captainInfo->height() + 10);
        if (_captainInfo->width() + padding > w) w = static_cast<std::uint32_t>(_captainInfo->width() + padding);
        // Set last because the line follows the final width, which the captain block may just have
        // raised.
        _captainInfo->tipLine->setWidth(static_cast<double>(w) - 15);
    } else {
        _captainInfo->clear();
        _captainInfo->setY(0);
    }
    _tipWidth = w;
    _tipHeight = h;
    _bg->setSize(w, h);
}

}  // namespace game::module::fight
