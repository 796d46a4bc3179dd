/*
 * Shows a version alert on the stage and leads the player to the download page. showPanel places,
 * scales and centres the single panel, then passes the texts and the OK callback to setPanel.
 * Before that, onCreated has fetched the clip, looked up its parts and attached the click
 * handlers. A part the clip lacks stays null, and the code that uses it is skipped.
 */
#include "game/app/AppAlertCopyInfoPanel.h"

#include "com/norrik/utils/MyAction.h"
#include "game/app/AppLanguageIndex.h"
#include "game/app/ClickManager.h"
#include "game/common/AppConfig.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/NativeApplication.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace game::app {

using game::common::AppConfig;

RT_DEFINE_CLASS(AppAlertCopyInfoPanel, "game.app.AppAlertCopyInfoPanel") {}

namespace {

// Kept in the registry and not in the panel, because openThenQuitOnDeactivate is static and needs
// no panel.
struct AlertState : rt::Object {
    bool quitOnDeactivate = false;
    rt::Connections listeners;
};

AlertState& alertState() {
    return *rt::Singletons::instance<AlertState>([] { return rt::make<AlertState>(); });
}

template <class T>
rt::Ref<T> child(const rt::Ref<rt::MovieClip>& art, const char16_t* name) {
    return art ? rt::as<T>(art->getChildByName(name)) : nullptr;
}

}  // namespace

AppAlertCopyInfoPanel::AppAlertCopyInfoPanel(Token) {}

void AppAlertCopyInfoPanel::onCreated(Token) {
    setName(u"appAlertCopyInfoPanel");
    art_ = AppLanguageIndex::getInstance()->getAppAlertCopyInfoPanel();
    if (art_) addChild(art_);
    nowCopyInforTxt_ = child<rt::TextField>(art_, u"nowCopyInforTxt");
    newCopyInforTxt_ = child<rt::TextField>(art_, u"newCopyInforTxt");
    _woringtxt = child<rt::TextField>(art_, u"woringtxt");
    downInfor_ = child<rt::TextField>(art_, u"downInfor");
    okBtn_ = child<rt::MovieClip>(art_, u"submitBtn");
    if (_woringtxt) _woringtxt->setSelectable(false);
    // Saved before anything is written to the field. Read later, the text would already hold a
    // link in place of "{3}", and the next showPanel could not put in its own.
    if (downInfor_) downTxt = downInfor_->text();
    if (okBtn_) {
        okBtn_->setButtonMode(true);
        okBtn_->setMouseChildren(false);
        listeners_.add(*okBtn_, rt::MouseEvent::CLICK, this, u"ok", [this](rt::Event&) { onOk(); });
    }
    if (_woringtxt)
        listeners_.add(*_woringtxt, rt::MouseEvent::CLICK, this, u"download", [this](rt::Event&) {
            // _fullname is read at the click, so a panel refilled by a later showPanel opens the
            // newer address.
            if (AppConfig::system() == AppConfig::ANDROID) openThenQuitOnDeactivate(_fullname);
        });
}

void AppAlertCopyInfoPanel::showPanel(const rt::String& nowInfor, const rt::String& newInfor, const rt::String& downLink,
                                      std::function<void()> okFunction, const rt::Ref<rt::Stage>& stage,
                                      const rt::String& fullname) {
    // The panel is made even when the stage is null; only showing and filling it are skipped then.
    const auto& one = getInstance();
    if (!stage) return;
    auto& panel = *one;
    stage->addChild(one);
    ClickManager::getInstance()->addChild(stage);
    // The configured value is added to 1: 0 keeps the natural size, 0.5 gives one and a half
    // times. The scale must be set before the width and height are read, as they include it: a
    // panel 400 wide becomes 600, and on a stage 960 wide x is 180.
    const double scale = AppConfig::APP_LOADING_SCALE() + 1;
    panel.setScaleX(scale);
    panel.setScaleY(scale);
    // A panel without width, as when the clip is missing, goes to x 10 instead of the middle.
    panel.setX(panel.width() == 0 ? 10 : (AppConfig::APP_STAGE_WIDTH() - panel.width()) / 2);
    panel.setY((AppConfig::APP_STAGE_HEIGHT() - panel.height()) / 2);
    panel._fullname = fullname;
    panel.setPanel(nowInfor, newInfor, downLink, std::move(okFunction));
}

void AppAlertCopyInfoPanel::setPanel(const rt::String& nowInfor, const rt::String& newInfor, const rt::String& downLink,
                                     std::function<void()> okFunction) {
    doFunction = std::move(okFunction);
    if (nowCopyInforTxt_) nowCopyInforTxt_->setText(nowInfor);
    if (newCopyInforTxt_) newCopyInforTxt_->setText(newInfor);
    if (downInfor_) {
        rt::String line = downTxt;
        // Replaces the first "{3}" only; 3 is the length of the mark. In "Get {3} now" at is 4, so
        // the link goes between "Get " and " now". A text without the mark is shown unchanged.
        const int at = line.indexOf(u"{3}");
        if (at >= 0) line = line.substring(0, at) + downLink + line.substring(at + 3);
        downInfor_->setHtmlText(line);
    }
    if (!_woringtxt) return;
    const rt::String system = AppConfig::system();
    if (system == AppConfig::IOS) {
        _woringtxt->setVisible(false);
    } else if (system == AppConfig::ANDROID) {
        _woringtxt->setVisible(true);
        // The whole text, also one the art sets later.
        auto underline = rt::make<rt::TextFormat>(rt::null, rt::null, rt::null, rt::null, rt::null, true);
        auto format = _woringtxt->defaultTextFormat();
        format->underline = true;
        _woringtxt->setDefaultTextFormat(format);
        // Only the underline is set in this format, so the present text keeps its other
        // attributes.
        _woringtxt->setTextFormat(underline);
    }
}

void AppAlertCopyInfoPanel::openThenQuitOnDeactivate(const rt::String& url) {
    com::norrik::utils::MyAction::gotoWebPage(url, u"_blank");
    auto& s = alertState();
    // Each call opens the page, but the quit listener is added once; the flag stops repeated
    // clicks from adding more.
    if (s.quitOnDeactivate) return;
    s.quitOnDeactivate = true;
    auto app = rt::NativeApplication::getInstance();
    s.listeners.add(*app, rt::Event::DEACTIVATE, [](rt::Event&) { rt::NativeApplication::getInstance()->exit(0); });
}

void AppAlertCopyInfoPanel::onOk() {
    // Holds the panel while the callback runs and the parent lets go of it. The parent is asked
    // for after the callback, which may already have removed the panel.
    auto keep = self<AppAlertCopyInfoPanel>();
    if (doFunction) doFunction();
    if (parent()) parent()->removeChild(keep);
}

}  // namespace game::app
