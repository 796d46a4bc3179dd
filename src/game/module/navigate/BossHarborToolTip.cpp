/*
 * Shows the boss stationed in a harbour in a small tip. onCreated builds the tip once and puts it
 * on a UI layer; setData and setDataApp then refill the same instance through initDataHandler, the
 * second also showing a close button and scaling the tip. closeBtnClickHandler takes back the
 * state that setDataApp left, so the next showing starts from normal scale.
 */
#include "game/module/navigate/BossHarborToolTip.h"

#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/InteractiveObject.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(BossHarborToolTip, "game.module.navigate.BossHarborToolTip") {
    c.var(u"nameText", &BossHarborToolTip::nameText)
        .var(u"titleText", &BossHarborToolTip::titleText)
        .var(u"levelText", &BossHarborToolTip::levelText)
        .var(u"rankText", &BossHarborToolTip::rankText)
        .var(u"lifeText", &BossHarborToolTip::lifeText);
}

using display::GameTextField;

namespace {
rt::String html(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }
}  // namespace

void BossHarborToolTip::onCreated(Token) {
    setName(u"BossHarborToolTip");
    // The background goes in first, so the texts built after it are drawn on top.
    _bg = TipBg::addTo(*this);
    using ui::Layout;
    Layout::of(common::Constants::UIC_NAVIGATE(), u"bossHarborToolTip")
        .build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text});
    // The handler is bound weakly, so the button, which this tip holds, does not keep the tip
    // alive in return.
    _closeBtn = WindowParts::appCloseButton(
        200, 0, *this, rt::weakly(this, &BossHarborToolTip::closeBtnClickHandler));
    common::Common::ui()->addToView3Layer(self<BossHarborToolTip>());
}

// Both callers check the harbour for null first, as it is read here without a test.
void BossHarborToolTip::initDataHandler(const rt::Ref<vo::harbor::HarborSimpleVO>& h) {
    // All five fields are blanked before the checks below, so an early return leaves an empty tip
    // and not the texts of the harbour shown before.
    for (const auto* field : {&nameText, &titleText, &levelText, &rankText, &lifeText}) (*field)->setHtmlText(u"");
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    // Only the harbour where the current boss lies gets texts: with the boss in harbour 7, a tip
    // for harbour 5 stays blank.
    if (!boss || boss->harbor_id != h->harbor_id) return;
    nameText->setHtmlText(html(h->title));
    // The boss's simple record may be absent, which gives an empty title. The titles are escaped
    // because the fields take markup; the figures below are plain numbers.
    titleText->setHtmlText(html(boss->bossSimpleVO() ? boss->bossSimpleVO()->title : rt::String(u"")));
    levelText->setHtmlText(u"Level." + rt::numberToString(boss->level));
    lifeText->setHtmlText(rt::numberToString(boss->life));
    rankText->setHtmlText(rt::numberToString(boss->rank));
}

void BossHarborToolTip::setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    // A null harbour leaves the tip exactly as it was.
    if (!value) return;
    initDataHandler(value);
    _bg->setSize(210, 90);
    init();
}

void BossHarborToolTip::setDataApp(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    if (!value) return;
    initDataHandler(value);
    _bg->setSize(210, 90);
    // The same size as the background, used for the button's place at the right edge and for the
    // scaling; change them together.
    const double w = 210, h = 90;
    _closeBtn->setX(w);
    _closeBtn->setY(0);
    _closeBtn->setVisible(true);
    common::AppManager::getInstance()->initTipScaleHandler(self<BossHarborToolTip>(), rt::toUint32(w), rt::toUint32(h), 0,
                                                          0, true);
    // Follows the scaling step and cuts the position to whole pixels toward zero: 12.7 becomes 12
    // and -3.5 becomes -3.
    initOptionToPosition(std::trunc(x()), std::trunc(y()));
}

void BossHarborToolTip::closeBtnClickHandler(rt::Event&) {
    _closeBtn->setVisible(false);
    // The tip is reused, so a scale left here would carry over into a later setData, which sets
    // none itself.
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    // With a duration of 0 the tween acts at once, and autoAlpha 0 also makes the tip invisible,
    // not just transparent.
    rt::tween::TweenMax::to(self<BossHarborToolTip>(), 0, {{u"autoAlpha", 0}});
}

}  // namespace game::module::navigate
