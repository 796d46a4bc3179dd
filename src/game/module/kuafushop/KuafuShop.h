#pragma once
// The champion window of the cross-server contest: a tab window of the champion shop
// ("kuafuChampionShopTab", ChampionShopTab), the glory history ("kuafuChampionListTab",
// ChampionListTab) and the guess history ("kuafuGuessListTab", ChampionGuessTab), made once.
// Building it makes the shop's front controller (KuafuShopController), so the four requests the
// tabs post on Constants::MN_KUAFUSHOP are served from then on; a tab's "close" closes the
// window as its close button does. The shop's replies hand the new balance to setChampionPoint.
//
//   auto m = KuafuShop::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_KUAFU: npc (name), championShopTab, championList,
// kuafuRankItem.
#include <cstdint>

#include "game/module/TabWindow.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::kuafushop {

class ChampionShopTab;
class ChampionListTab;
class ChampionGuessTab;

class KuafuShop : public TabWindow, public IKuafuShop, public rt::Singleton<KuafuShop> {
    RT_CLASS(KuafuShop, TabWindow)
public:
    explicit KuafuShop(Token);
    void onCreated(Token);
    static rt::Ref<KuafuShop> instance() { return getInstance(); }

    void setChampionPoint(std::int32_t value) override;

    const rt::Ref<ChampionShopTab>& championShopTab() const { return _championShopTab; }
    const rt::Ref<ChampionListTab>& championListTab() const { return _championListTab; }
    const rt::Ref<ChampionGuessTab>& championGuessTab() const { return _championGuessTab; }

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<ChampionShopTab> _championShopTab;
    rt::Ref<ChampionListTab> _championListTab;
    rt::Ref<ChampionGuessTab> _championGuessTab;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::kuafushop
