/*
 * Switches the tavern tab between three views that are all made up front and then only shown or
 * hidden. startup picks one by the current harbour and the gambling feature, and reset hides them
 * all again. The remaining methods pass gamble results to the GambleSprite, whether or not it is
 * the view on display.
 */
#include "game/module/inn/GambleTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/inn/BargirlSprite.h"
#include "game/module/inn/GambleSprite.h"
#include "game/module/inn/OtherSprite.h"
#include "game/ui/Layout.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GambleTab, "game.module.inn.GambleTab") { c.var(u"cancelBtn", &GambleTab::cancelBtn); }

using common::Common;

GambleTab::GambleTab(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"gambleTab");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _gambleSprite = layout.place(rt::make<GambleSprite>(), u"gambleSprite", *this, u"gambleSprite");
    _bargirlSprite = layout.place(rt::make<BargirlSprite>(), u"bargirlSprite", *this, u"bargirlSprite");
    _otherSprite = layout.place(rt::make<OtherSprite>(), u"otherSprite", *this, u"otherSprite");
    // A second pass, after the views have been placed, so that the close button is added later
    // than they are and lies above them.
    layout.build(*this, *this, {ui::Layout::Kind::Button});
    _gambleSprite->hide();
    _bargirlSprite->setVisible(false);
    _otherSprite->hide();
}

// Each branch sets all three views, because the harbour or the feature may have changed since the
// last startup and the earlier view must not stay visible. In the gambling harbour without the
// feature, the pointer view takes the hall's place.
void GambleTab::startup() {
    GameSprite::startup();
    // Keeps a repeated startup from connecting the close button twice.
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &GambleTab::cancelBtnClickHandler);
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbor = main ? main->harbor() : nullptr;
    const bool gamble = model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::INN_GAMBLE);
    // Without a current harbour the pointer view shows.
    if (harbor && harbor->harbor_id == Common::BARGIRL_HARBOR_ID()) {
        _bargirlSprite->show();
        _gambleSprite->hide();
        _otherSprite->hide();
    } else if (harbor && harbor->harbor_id == Common::GAMBLE_HARBOR_ID()) {
        _bargirlSprite->hide();
        if (gamble) {
            _gambleSprite->show();
            _otherSprite->hide();
        } else {
            _gambleSprite->hide();
            _otherSprite->show();
        }
    } else {
        _bargirlSprite->hide();
        _gambleSprite->hide();
        _otherSprite->show();
    }
}

void GambleTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
    _bargirlSprite->hide();
    _gambleSprite->hide();
    _otherSprite->hide();
}

void GambleTab::cancelBtnClickHandler(rt::MouseEvent&) {
    Common::ui()->closeAllWindow();
}

// Carries no state: the hall reads the stored gamble itself, so the new state must be in
// InnModelLocator before this call.
void GambleTab::setGambleVO() {
    _gambleSprite->setGambleVO();
}

// Here the result is passed along, since it is not read from the stored state.
void GambleTab::flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip) {
    _gambleSprite->flipHandler(flip);
}

void GambleTab::changeHandler() {
    _gambleSprite->changeHandler();
}

void GambleTab::acceptHandler() {
    _gambleSprite->acceptHandler();
}

}  // namespace game::module::inn
