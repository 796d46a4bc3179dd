#pragma once
// The inn window: the partner recruiting tab "partnerTab", the sailors tab "sailorsTab" and the
// tavern tab "BargirlTab", in that order (the first is the one a plain opening shows). Made on
// its first opening and kept for the run; building it makes the inn's front controller
// (InnController), so the inn requests are served from then on.
//
//   auto m = Inn::instance();   // made on first access, kept for the run
//
// The tavern tab's button shows only outside the new seas and while the bar girl feature
// (FeatureName::INN_GIRL) is shown, checked at every start-up after a reset. Closing the window
// (its close button, or a "close" from the sailors or the partner tab) announces "关闭酒馆" on
// the inn's channel (Constants::MN_INN).
//
// Layout: the document Constants::UIC_INN ("Inn"): npc (name).
#include "game/module/TabWindow.h"
#include "game/module/inn/IInn.h"
#include "rt/Singleton.h"

namespace game::module::inn {

class GambleTab;
class PartnerTab;
class SailorsTab;

class Inn : public TabWindow, public IInn, public rt::Singleton<Inn> {
    RT_CLASS(Inn, TabWindow)
public:
    // What the window announces on the inn's channel when it closes.
    static constexpr const char16_t* CLOSE_INN = u"关闭酒馆";

    explicit Inn(Token);
    void onCreated(Token);
    static rt::Ref<Inn> instance() { return getInstance(); }

    void click_closeBtn(rt::MouseEvent* e = nullptr) override;
    rt::Ref<rt::Point> getRefreshBtnPoint() override;
    rt::Ref<rt::Point> getBuyBtnPoint() override;
    rt::Ref<rt::Point> getSailorRaisedBtn() override;

    const rt::Ref<SailorsTab>& sailorsTab() const { return _sailorsTab; }
    const rt::Ref<PartnerTab>& partnerTab() const { return _partnerTab; }
    const rt::Ref<GambleTab>& gambleTab() const { return _gambleTab; }
    // The tab button of that tab name; null for another name.
    rt::Ref<components::TabButton> tabButton(const rt::String& name) const { return getTabBtnByName(name); }

protected:
    void startup() override;

private:
    void onClose(rt::Event& e);

    rt::Ref<SailorsTab> _sailorsTab;
    rt::Ref<PartnerTab> _partnerTab;
    rt::Ref<GambleTab> _gambleTab;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::inn
