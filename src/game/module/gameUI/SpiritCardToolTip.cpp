/*
 * Fills one shared tip with a spirit card's title, spirit value and introduction. The fields and
 * the icon are made once from the layout, when the singleton is created. After that each setData
 * empties the texts, writes the card's values and only then sizes the background, because the size
 * is read from the filled introduction.
 */
#include "game/module/gameUI/SpiritCardToolTip.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(SpiritCardToolTip, "game.module.gameUI.SpiritCardToolTip") {
    c.var(u"titleText", &SpiritCardToolTip::titleText)
        .var(u"spiritValueText", &SpiritCardToolTip::spiritValueText)
        .var(u"introductionText", &SpiritCardToolTip::introductionText);
}

void SpiritCardToolTip::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"spiritCardToolTip");
    layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    spiritIcon = layout.place(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::SPIRIT), 0, 0, true, false),
        u"spiritIcon", *this, u"spiritIcon");
    common::Common::ui()->addToView3Layer(self<SpiritCardToolTip>());
}

void SpiritCardToolTip::clear() {
    for (const auto* field : {&titleText, &spiritValueText, &introductionText})
        if (*field) (*field)->setHtmlText(u"");
}

void SpiritCardToolTip::setData(const rt::Ref<vo::shipyard::SpiritCardVO>& value) {
    clear();
    // A null card or a missing field ends here, after the clear, so the texts are left empty and
    // init is not reached.
    if (!value || !titleText || !spiritValueText || !introductionText) return;
    titleText->setHtmlText(value->title);
    spiritValueText->setHtmlText(rt::numberToString(value->spirit));
    introductionText->setHtmlText(value->introduction);
    onResize();
    init();
}

void SpiritCardToolTip::onResize() {
    // An introduction 210 wide or less gives 210; one 230.6 wide gives trunc(240.6) = 240. Just
    // above the limit the width jumps, 211 giving 221.
    const double w = introductionText->width() > 210 ? std::trunc(introductionText->width() + 10) : 210;
    _bg->setSize(w, introductionText->y() + introductionText->height() + 10);
}

}  // namespace game::module::gameUI
