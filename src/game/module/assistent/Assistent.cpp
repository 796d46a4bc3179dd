/*
 * Puts the window together once, in init(), and afterwards mostly passes calls on: each calendar
 * tab keeps its own category and the task tab takes the debug points, so no copy is held here. The
 * forwarding methods use the tab references directly, so onCreated() must have run init() before
 * any of them is called.
 */
#include "game/module/assistent/Assistent.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/assistent/ActivityTab.h"
#include "game/module/assistent/AssistentTab.h"
#include "game/module/assistent/GiftCardTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::module::assistent {

RT_DEFINE_CLASS(Assistent, "game.module.assistent.Assistent") { c.implements<IAssistent>().staticInstance(); }

using common::WindowName;
using common::lang;

Assistent::Assistent(Token)
    : TabWindow(lang(u"2700001"), npcOf(common::Constants::UIC_ASSISTENT()), WindowName::ASSISTENT_WINDOW) {
    setName(u"assistent");
}

void Assistent::onCreated(Token) { init(); }

void Assistent::init() {
    // Both calendars are the same class; the constructor flag tells them apart, true for the
    // weekly one.
    _assistentTab = rt::make<AssistentTab>();
    _activityTab = rt::make<ActivityTab>(false);
    _activityWeekTab = rt::make<ActivityTab>(true);
    addPanel(_activityTab, WindowName::ASSISTENT_ACTIVITY_TAB, lang(u"2700012"), lang(u"2700013"), true);
    addPanel(_activityWeekTab, WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, lang(u"2700025"), lang(u"2700013"), true);
    addPanel(_assistentTab, WindowName::ASSISTENT_ASSISTENT_TAB, lang(u"2700002"), lang(u"2700003"), true);
    if (common::AppConfig::showGiftTab()) {
        _GiftCardTab = rt::make<GiftCardTab>();
        addPanel(_GiftCardTab, WindowName::ASSISTENT_GIFTCARD_TAB, lang(u"2700400"), lang(u"2700401"), true);
    }
    // The connection is held in _listeners, so it ends with the window and onClose() is not called
    // on a window being destroyed.
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ASSISTENT),
                  events::core::CloseEvent::CLOSE, this, &Assistent::onClose);
}

void Assistent::onClose(rt::Event&) {
    common::Common::ui()->closeWindow(self<Assistent>());
}

// Sets up nothing in the window itself: it is the weekly counterpart of category(), which hands
// its value to the daily calendar.
void Assistent::initCategory(const rt::String& value) { _activityWeekTab->category(value); }
void Assistent::category(const rt::String& value) { _activityTab->category(value); }
const rt::String& Assistent::weekCategory() const { return _activityWeekTab->category(); }
const rt::String& Assistent::category() const { return _activityTab->category(); }

void Assistent::setDebug(std::uint32_t debugActivity) { _assistentTab->setDebug(debugActivity); }

}  // namespace game::module::assistent
