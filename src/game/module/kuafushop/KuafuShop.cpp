/*
 * Builds the window that holds the three champion tabs and ties them to their controller. The
 * constructor only sets the title and names; init, run from onCreated, installs the controller,
 * makes the tabs and adds them as panels. Afterwards the window mostly passes things on: a new
 * balance goes down to the shop tab, and a tab's close event goes up to the window's own close
 * handling.
 */
#include "game/module/kuafushop/KuafuShop.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/KuafuShopController.h"
#include "game/module/kuafushop/ChampionGuessTab.h"
#include "game/module/kuafushop/ChampionListTab.h"
#include "game/module/kuafushop/ChampionShopTab.h"
#include "game/mvc/control/FrontController.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(KuafuShop, "game.module.kuafushop.KuafuShop") { c.implements<IKuafuShop>().staticInstance(); }

using common::lang;
using common::WindowName;

KuafuShop::KuafuShop(Token)
    : TabWindow(lang(u"3400018"), npcOf(common::Constants::UIC_KUAFU()), WindowName::KUAFUSHOP_WINDOW) {
    setName(u"kuafuShop");
}

void KuafuShop::onCreated(Token) { init(); }

void KuafuShop::init() {
    // Installed before the tabs exist, so that requests they post when shown already have a
    // receiver.
    mvc::control::FrontController::install<controls::KuafuShopController>();
    _championShopTab = rt::make<ChampionShopTab>();
    _championListTab = rt::make<ChampionListTab>();
    _championGuessTab = rt::make<ChampionGuessTab>();
    addPanel(_championShopTab, WindowName::KUAFU_CHAMPIONSHOP_TAB, lang(u"3400007"), lang(u"201407"), true);
    addPanel(_championListTab, WindowName::KUAFU_CHAMPIONLIST_TAB, lang(u"3400008"), lang(u"201407"), true);
    addPanel(_championGuessTab, WindowName::KUAFU_GUESSLIST_TAB, lang(u"3400009"), lang(u"201407"), true);
    // The tabs are converted to their common GameSprite base so that one loop can connect all
    // three.
    for (const rt::Ref<display::GameSprite>& tab : {rt::Ref<display::GameSprite>(_championShopTab),
                                                    rt::Ref<display::GameSprite>(_championListTab),
                                                    rt::Ref<display::GameSprite>(_championGuessTab)})
        _closeListeners.on(*tab, u"close", this, &KuafuShop::onClose);
}

// Needs the shop tab that init makes, so it must not be called before onCreated has run.
void KuafuShop::setChampionPoint(std::int32_t value) { _championShopTab->setChampionPoint(value); }

// No mouse click lies behind this close, hence the null event.
void KuafuShop::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::kuafushop
