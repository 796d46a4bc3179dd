/*
 * Builds the one shared miracle tip and fills it from a miracle's record. Hovering comes in
 * through setData, and a chat link through selectChange, which branches to selectChangeApp in the
 * application build. Each path runs initData first, and that ends in onResize, so the background
 * has its final size before the tip is shown or scaled.
 */
#include "game/module/achievement/finding/FindingToolTip.h"

#include <cmath>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/information/finding/FindingSimpleVO.h"

namespace game::module::achievement::finding {

using P = FindingToolTip;
RT_DEFINE_CLASS(FindingToolTip, "game.module.achievement.finding.FindingToolTip") {
    c.var(u"titleText", &P::titleText)
        .var(u"introductionText", &P::introductionText)
        .var(u"tipText", &P::tipText)
        .var(u"tipLine", &P::tipLine);
}

FindingToolTip::FindingToolTip(Token) {}

void FindingToolTip::onCreated(Token) {
    // Added before the texts and stars, so that it lies beneath them in the display order.
    _bg = TipBg::addTo(*this);
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"findingTipPanel");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    _starContainer = rt::make<rt::Sprite>();
    _starContainer->setName(u"starContainer");
    const auto stars = config.entry(u"starContainer");
    _starView = stars.key(u"starView");
    // A property that cannot be read is logged and the rest of the tip is still built.
    try {
        utils::Initialization::initJsonString(*_starContainer, stars.property());
    } catch (const std::exception&) {
        utils::Log::addLog(this, u"starContainer property not read", stars.property());
    }
    addChild(_starContainer);
    _closeBtn = WindowParts::appCloseButton(210, 0, *this, [this](rt::Event&) { closeBtnClickHandler(); });
    common::Common::ui()->addToView3Layer(self<FindingToolTip>());
}

void FindingToolTip::initData(const rt::Ref<vo::information::finding::FindingSimpleVO>& obj) {
    titleText->setText(obj->title);
    introductionText->setText(obj->introduction);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_starContainer);
    // A rarity of 3 gives stars at x 0, 25 and 50. The limit of 32 bounds the row whatever number
    // the record holds.
    for (std::uint32_t i = 0; i < obj->rare && i < 32; ++i) {
        auto star = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(_starView));
        if (!star) star = rt::make<rt::Sprite>();  // no library defines the symbol: the star's place is kept
        star->setName(u"star" + rt::toString(rt::Value(i)));
        star->setX(STAR_STEP * i);
        _starContainer->addChild(star);
    }
    onResize();
}

void FindingToolTip::onResize() {
    const double intro = introductionText->height();
    // With a description 40 high the line sits at 122 and the tip text at 127; a tip text 20 high
    // then makes the background 150, leaving 3 below the text.
    tipLine->setY(intro + 82);
    tipText->setY(tipLine->y() + 5);
    _bg->setSize(WIDTH, intro + 90 + tipText->height());
}

void FindingToolTip::setData(const rt::Ref<vo::information::finding::FindingSimpleVO>& obj) {
    if (!obj) return;
    initData(obj);
    init();
}

void FindingToolTip::selectChange(const rt::Ref<vo::information::finding::FindingSimpleVO>& value) {
    // Stored ahead of the null check, so a null link also clears current().
    _current = value;
    if (!value) return;
    if (common::AppConfig::isApp()) {
        selectChangeApp(value);
        return;
    }
    initData(value);
    initOption();
}

void FindingToolTip::selectChangeApp(const rt::Ref<vo::information::finding::FindingSimpleVO>& info) {
    if (!info) return;
    initData(info);
    // Read only after initData has sized the background, which puts the button at its right edge.
    // The button exists in the application build alone.
    _closeBtn->setX(std::floor(_bg->width()));
    _closeBtn->setY(0);
    _closeBtn->setVisible(true);
    common::AppManager::getInstance()->initTipScaleHandler(self<rt::DisplayObject>(), static_cast<std::uint32_t>(_bg->width()),
                                                          static_cast<std::uint32_t>(_bg->height()), 0, 0, true);
    initOptionToPosition(x(), y());
}

void FindingToolTip::closeBtnClickHandler() {
    _closeBtn->setVisible(false);
    // Undoes the scaling of a pinned tip, because the same object serves the next one.
    setScaleX(1);
    setScaleY(1);
    common::AppManager::getInstance()->hideModalTransparency();
    setAlpha(0);
    setVisible(false);
}

}  // namespace game::module::achievement::finding
