/*
 * Assembles the inn window from three tabs and routes its closings through one method. onCreated
 * installs the controller, makes the tabs and listens for close events from two of them; startup
 * settles whether the tavern tab's button shows. The point getters forward to the tabs, so they
 * rely on onCreated having run.
 */
#include "game/module/inn/Inn.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/controls/InnController.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/SailorsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Point.h"

namespace game::module::inn {

RT_DEFINE_CLASS(Inn, "game.module.inn.Inn") {
    c.implements<IInn>().staticInstance();
}

using common::WindowName;

Inn::Inn(Token)
    : TabWindow(common::lang(u"810000"), npcOf(common::Constants::UIC_INN()),
                WindowName::INN_WINDOW) {}

void Inn::onCreated(Token) {
    // Installed before the tabs are made, so requests sent while they are being built already find
    // their controller.
    mvc::control::FrontController::install<controls::InnController>();
    _sailorsTab = rt::make<SailorsTab>();
    _partnerTab = rt::make<PartnerTab>();
    _gambleTab = GambleTab::instance();
    using common::lang;
    addPanel(_partnerTab, WindowName::INN_PARTNER_TAB, lang(u"810200"), lang(u"810201"), true);
    addPanel(_sailorsTab, WindowName::INN_SAILORS_TAB, lang(u"810100"), lang(u"810101"), true);
    addPanel(_gambleTab, WindowName::INN_BARGIRL_TAB, lang(u"810444"), lang(u"810401"), false);
    _closeListeners.on(*_sailorsTab, rt::Event::CLOSE, this, &Inn::onClose);
    _closeListeners.on(*_partnerTab, rt::Event::CLOSE, this, &Inn::onClose);
}

void Inn::startup() {
    // The base start-up runs first, so the visibility set below is applied after it.
    TabWindow::startup();
    if (auto tavern = getTabBtnByName(WindowName::INN_BARGIRL_TAB))
        tavern->setVisible(!model::MainModelLocator::getInstance()->isNewSea() &&
                           model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::INN_GIRL));
}

void Inn::click_closeBtn(rt::MouseEvent* e) {
    // Passes e on unread, since onClose calls this with null. The announcement follows the base's
    // own handling.
    TabWindow::click_closeBtn(e);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INN, rt::make<rt::Event>(CLOSE_INN));
}

void Inn::onClose(rt::Event&) {
    // Takes the close button's path, so a close coming from a tab is announced too.
    click_closeBtn(nullptr);
}

rt::Ref<rt::Point> Inn::getRefreshBtnPoint() {
    return _partnerTab->getRefreshBtnPoint();
}

rt::Ref<rt::Point> Inn::getBuyBtnPoint() {
    return _partnerTab->getBuyBtnPoint();
}

rt::Ref<rt::Point> Inn::getSailorRaisedBtn() {
    return _sailorsTab->getSailorRaisedBtn();
}

}  // namespace game::module::inn
