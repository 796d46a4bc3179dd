/*
 * Builds the three church tabs once and adds them to the tabbed window, which then handles
 * switching between them. Each tab asks to be closed with a "close" event, and the window answers
 * for all of them in one handler.
 */
#include "game/module/church/Church.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/FragmentComposeTab.h"
#include "rt/Point.h"

namespace game::module::church {

RT_DEFINE_CLASS(Church, "game.module.church.Church") { c.implements<IChurch>().staticInstance(); }

using common::WindowName;
using common::lang;

Church::Church(Token) : TabWindow(lang(u"200300"), npcOf(common::Constants::UIC_CHURCH()), WindowName::CHURCH_WINDOW) {
    setName(u"church");
}

void Church::onCreated(Token) { init(); }

// The order of the addPanel calls is the order of the tabs, and so also decides which open tab is
// shown when no valid tab name is given.
void Church::init() {
    blessTab_ = rt::make<BlessTab>();
    addtionTab_ = rt::make<AddtionTab>();
    fragmentComposeTab_ = rt::make<FragmentComposeTab>();
    addPanel(blessTab_, WindowName::CHURCH_BLESS_TAB, lang(u"200317"), lang(u"200321"), true);
    addPanel(addtionTab_, WindowName::CHURCH_ADDTION_TAB, lang(u"200350"), lang(u"200351"), true);
    addPanel(fragmentComposeTab_, WindowName::CHURCH_FRAGMENT_EXCHANGE_TAB, lang(u"200360"), lang(u"200363"), true);
    _listeners.on(*blessTab_, u"close", this, &Church::onClose);
    _listeners.on(*addtionTab_, u"close", this, &Church::onClose);
    _listeners.on(*fragmentComposeTab_, u"close", this, &Church::onClose);
}

// Goes through the close button's own handler, so both ways of closing run the same steps; there
// is no mouse event to pass on.
void Church::onClose(rt::Event&) { click_closeBtn(nullptr); }

rt::Ref<rt::Point> Church::getBlessPoint() { return blessTab_ ? blessTab_->getBlessPoint() : nullptr; }

}  // namespace game::module::church
