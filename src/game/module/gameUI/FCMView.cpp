/*
 * Shows a form with two text inputs and sends what was typed as one login event on the main
 * channel. showPanel picks by platform between this form and a web page. The inputs are found
 * inside their layout boxes once the layout is built, and startup and reset both empty them, so no
 * opening shows an earlier entry.
 */
#include "game/module/gameUI/FCMView.h"

#include "com/norrik/utils/MyAction.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/events/login/LoginFCMEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/TextField.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(FCMView, "game.module.gameUI.FCMView") {
    c.var(u"truename", &FCMView::truename).var(u"idcard", &FCMView::idcard).var(u"submitBtn", &FCMView::submitBtn);
}

namespace {

// The box's input, or a plain one when the box has none (logged), so the form still sends.
rt::Ref<rt::TextField> inputOf(const rt::Ref<rt::DisplayObject>& box, const char16_t* name) {
    auto container = rt::as<rt::DisplayObjectContainer>(box);
    auto input = container ? rt::as<rt::TextField>(container->getChildByName(u"inputTxet")) : nullptr;
    if (!input) {
        // Reached when the box is null, is no container, or has no text field named inputTxet.
        utils::Log::print(u"FCMView", u"missing input of", name);
        input = rt::make<rt::TextField>();
        input->setName(u"inputTxet");
        if (container) container->addChild(input);  // a box that is no container holds none
    }
    return input;
}

}  // namespace

FCMView::FCMView(Token) : SinglePanel1(common::lang(u"110708"), u"FCMView", 590, 400, u"singlePanel2") {}

void FCMView::onCreated(Token) {
    setName(u"fcmWindow");
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"fcmWindow");
    layout.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    // The boxes are filled in by the build call above, so the inputs can be looked up only after
    // it.
    truenameText = inputOf(truename, u"truename");
    idcardText = inputOf(idcard, u"idcard");
    _clicks.on(*submitBtn, rt::MouseEvent::CLICK, this, &FCMView::submitClick);
}

void FCMView::showPanel(const rt::Value& value) {
    // On this platform both outcomes return before open, so the form is not opened from here even
    // when the address is refused.
    if (common::CommonNew::platform_name() == common::CommonNew::PLATFORM_BAIDU) {
        const rt::String url = common::Config::getInstance()->realNameUrl;
        if (url.isEmpty() || !rt::isWebAddress(url)) {
            utils::Log::print(u"FCMView", u"the real-name page is not a web address; not opened:", url);
            return;
        }
        com::norrik::utils::MyAction::gotoWebPage(url, u"_blank");
        return;
    }
    open<FCMView>(value);
}

void FCMView::close() {
    // existing() is used so that a close request does not make the form just to close it; a form
    // without a parent is not on the screen and is left alone.
    const auto form = existing();
    if (!form || !form->parent()) return;
    form->closePanel();
}

void FCMView::startup() {
    SinglePanel1::startup();
    clear();
}

void FCMView::reset() {
    SinglePanel1::reset();
    clear();
}

void FCMView::clear() {
    truenameText->setText(u"");
    idcardText->setText(u"");
}

void FCMView::submitClick(rt::MouseEvent&) {
    // The texts go into the event before close(), because closing empties the inputs.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::login::LoginFCMEvent>(truenameText->text(), idcardText->text()));
    close();
}

}  // namespace game::module::gameUI
