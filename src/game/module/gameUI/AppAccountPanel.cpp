/*
 * Fills an account dialog with text built from the stored launcher choice and the user's account,
 * and carries out the links in that text. setValue asks the subclass for its HTML through
 * infoHtml, which can use composeInfo and emailText to build it. Clicks come back through
 * listeners added in startup and dropped in reset, and a link's action is chosen by its key in
 * doTextLink. The cancel button and the known links both end in closing the dialog.
 */
#include "game/module/gameUI/AppAccountPanel.h"

#include "com/norrik/utils/MyAction.h"
#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/TextEvent.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppAccountPanel, "game.module.gameUI.AppAccountPanel") {
    c.var(u"infoText", &AppAccountPanel::infoText).var(u"cancelBtn", &AppAccountPanel::cancelBtn);
}

namespace {

constexpr const char16_t* kStore = u"selectedBigArea";

// A null text counts as empty, so a missing name leaves a gap in the sentence.
rt::String escaped(const rt::String& text) {
    return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text.isNull() ? rt::String(u"") : text);
}

// Gives a null value for anything that is not an object or lacks the member, so lookups can be
// nested: a store without "ServerSimpleVO" passes null on to textOf, which then gives "".
rt::Value memberOf(const rt::Value& record, const rt::String& name) {
    if (!record.isObject() || !rt::hasProperty(*record.asObject(), name)) return rt::Value();
    return rt::getProperty(*record.asObject(), name);
}

// A text member of a stored record; "" when the record or the member is missing.
rt::String textOf(const rt::Value& record, const rt::String& name) {
    const rt::Value v = memberOf(record, name);
    return v.isNullish() ? rt::String(u"") : rt::toString(v);
}

void post(const rt::String& type) {
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(type));
}

}  // namespace

// The subclass's button fields do not exist yet while this constructor runs, so only the text is
// placed here and the layout is kept for the subclass to build its buttons from.
AppAccountPanel::AppAccountPanel(const rt::String& panelName, double width, double height,
                                 const rt::String& layoutName)
    : SinglePanel1(common::lang(u"040167"), panelName, width, height, u"singlePanel2") {
    setName(panelName);
    layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), layoutName);
    infoText = rt::make<components::TextLink>(true, rt::null, -1);
    infoText->setTextType(u"htmlText");
    layout.place(infoText, u"infoText", *this);
}

void AppAccountPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    // infoHtml is virtual and is called here rather than in the constructor, where the subclass's
    // version could not be reached yet.
    infoText->setHtmlText(infoHtml());
}

void AppAccountPanel::startup() {
    SinglePanel1::startup();
    // cancelBtn is filled by the subclass's build and stays null when the layout has no such
    // button.
    if (cancelBtn) _dialogListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &AppAccountPanel::cancelBtnClickHandler);
    _dialogListeners.on(*infoText, rt::TextEvent::LINK, this, &AppAccountPanel::doTextLink);
}

void AppAccountPanel::reset() {
    SinglePanel1::reset();
    // Clearing the whole group also drops the listeners a subclass added to it in its own startup,
    // so the next startup does not double them.
    _dialogListeners.clear();
    infoText->setText(u"");
}

void AppAccountPanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

void AppAccountPanel::doTextLink(rt::TextEvent& e) {
    const rt::String key = e.text;
    // An unknown key returns before closePanel, so the dialog stays open for it.
    if (key != u"passkey" && key != u"webGame" && key != u"email" && key != u"#") return;
    // Closing comes before the action, so whatever the posted event opens does not meet this
    // dialog still on screen. The "#" key ends here, as no branch below takes it.
    closePanel();
    if (key == u"passkey") {
        post(u"repassword");
    } else if (key == u"email") {
        post(u"bindEmail");
    } else if (key == u"webGame") {
        const rt::String url = textOf(common::AppConfig::regionalSimpleVO(), u"homeURL");
        // The address comes from stored data, so it is tested before it is opened; an empty one
        // from a missing region fails the test and is only logged.
        if (rt::isWebAddress(url)) com::norrik::utils::MyAction::gotoWebPage(url, u"_blank");
        else utils::Log::print(this, u"not a web page, not opened:", utils::Log::excerpt(url));
    }
}

rt::String AppAccountPanel::emailText() {
    const rt::String& email = common::CommonNew::email();
    // Only the real address is escaped; the fallback is markup of the language table, and escaping
    // it would show its link as plain text.
    return !email.isNull() && email.length() >= 1 ? escaped(email) : common::lang(u"040314");
}

rt::String AppAccountPanel::composeInfo(const rt::String& templateId, const rt::String& email) {
    const rt::Value stored = common::AppConfig::sharedObjectRead(kStore);
    // The e-mail goes in as it is because emailText has already escaped it; a second pass would
    // show the entities themselves.
    const rt::String text = utils::StringUtil::substitute(
        common::lang(templateId), rt::Value(escaped(common::CommonNew::username())),
        rt::Value(escaped(textOf(memberOf(stored, u"RegionalSimpleVO"), u"regionalName"))),
        rt::Value(escaped(textOf(memberOf(stored, u"ServerSimpleVO"), u"serverName"))), rt::Value(email));
    return com::norrik::utils::MyString::getEventHtmlString(text, u"#");
}

}  // namespace game::module::gameUI
