/*
 * Shows a token count where its sibling widgets show a running time. update stores the record
 * without going through timerSteps, and review rebuilds the row from that record: text, style,
 * button and tip. A click on the button leads to the purchase dialog.
 */
#include "game/module/gameUI/cdList/VoyageCD.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(VoyageCD, "game.module.gameUI.cdList.VoyageCD") { c.constructible(); }

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {
CDWidget::Traits voyageTraits() {
    CDWidget::Traits s{u"voyage", u"voyage", feature::FeatureViewKey::CD_OTHER_SEA, CoolDownSimpleVO::VOYAGE, u"200423",
                     u"",       u""};
    s.clears = false;
    return s;
}
const CDWidget::Traits kTraits = voyageTraits();
}  // namespace

VoyageCD::VoyageCD() : CDWidget(kTraits) {
    // The token button gets click_clearCDBtn, which this class overrides to buy a token.
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &VoyageCD::click_clearCDBtn);
}

void VoyageCD::update(const rt::Value& value) {
    _coolDownSimpleVO = value.as<CoolDownSimpleVO>();
    review();
}

void VoyageCD::review() {
    const auto& r = _coolDownSimpleVO;
    // Without a record both figures are 0, which leads to the branch for no tokens.
    const std::uint32_t tokens = r ? r->tokens : 0;
    const std::uint32_t total = r ? r->token_total : 0;
    cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        utils::StringUtil::substitute(lang(u"200460"), rt::numberToString(tokens), rt::numberToString(total)), u"#"));
    if (tokens > 0) {
        clearToken->setVisible(false);
        cdText->setStyle(_style2);
        return;
    }
    // Comes after the text is set, since the button's place depends on the line; 3 of 5 has
    // returned above, 0 of 5 arrives here.
    placeAfterText(clearToken);
    // Bound anew whenever the button is placed, so that the tip matches the current record.
    utils::ToolTipUtil::bind(clearToken, model::MainModelLocator::getInstance()->getClearCDTip(lang(u"200423"), r, 0));
    cdText->setStyle(_style3);
}

void VoyageCD::openWindow() { navigate::showNavigate(); }

void VoyageCD::click_clearCDBtn(rt::MouseEvent&) {
    BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"200461"), CoolDownSimpleVO::VOYAGE, _coolDownSimpleVO, 1),
        nullptr);
}

void VoyageCD::reset() {
    // Steps over CDWidget::reset to GameSprite::reset, so the text and button that review drew are
    // undone here by hand.
    GameSprite::reset();
    cdText->setText(u"");
    clearToken->setVisible(false);
}

}  // namespace game::module::gameUI::cdList
