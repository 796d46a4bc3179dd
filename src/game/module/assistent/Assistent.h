#pragma once
// The assistant window: the daily and the weekly activity calendar, the daily tasks and, where
// it is switched on (AppConfig::showGiftTab, read once), the gift-card tab, titled "2700001"
// with the npc of the assistant layout. Made once, on the first instance(), and kept for the
// run; the assistant channel's controller is the one installed at start (game::wireClient()).
// A CloseEvent::CLOSE on the assistant channel closes it.
//
//   auto w = Assistent::instance();   // made on first access, kept for the run
#include "game/module/TabWindow.h"
#include "game/module/assistent/IAssistent.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::assistent {

class ActivityTab;
class AssistentTab;
class GiftCardTab;

class Assistent : public TabWindow, public IAssistent, public rt::Singleton<Assistent> {
    RT_CLASS(Assistent, TabWindow)
public:
    explicit Assistent(Token);
    void onCreated(Token);
    static rt::Ref<Assistent> instance() { return getInstance(); }

    void initCategory(const rt::String& value) override;
    void category(const rt::String& value) override;
    void setDebug(std::uint32_t debugActivity) override;
    // The categories the weekly and the daily calendar select ("" until handed one).
    const rt::String& weekCategory() const;
    const rt::String& category() const;

    const rt::Ref<AssistentTab>& assistentTab() const { return _assistentTab; }
    const rt::Ref<ActivityTab>& activityTab() const { return _activityTab; }
    const rt::Ref<ActivityTab>& activityWeekTab() const { return _activityWeekTab; }
    // Null where the gift-card tab is switched off.
    const rt::Ref<GiftCardTab>& giftCardTab() const { return _GiftCardTab; }

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<AssistentTab> _assistentTab;
    rt::Ref<ActivityTab> _activityTab;
    rt::Ref<ActivityTab> _activityWeekTab;
    rt::Ref<GiftCardTab> _GiftCardTab;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
