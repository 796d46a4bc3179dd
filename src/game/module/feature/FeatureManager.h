#pragma once
// Turns the server's two lists of open features (FeatureModelLocator::shows, ::activations) into
// one state per view key and tells every gated element (FeatureBasic). SHOW: open and
// acknowledged; FEATURE: open and not yet acknowledged by this player on this device (module
// "feature" of the local store); HIDE: locked, also the answer for any key without a state.
// "kuafuChampionShopTab" is always SHOW.
//
//   FeatureManager::getInstance()->updateStateDict();      // the common update, after "uiconfig"
//   if (FeatureManager::getInstance()->getStateByKey(WindowName::CHURCH_BLESS_TAB) == FeatureManager::HIDE) ...
//
// After every rebuild, and whenever MainVO's nowWindow or nowScene changes, the feature views
// and the unlock movies review themselves. A registered wrapper is held in featureDict (one per
// key, the first keeps it) until its clear.
#include <cstdint>
#include <map>

#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::feature {

class FeatureBasic;

class FeatureManager : public rt::Object, public rt::Singleton<FeatureManager> {
    RT_CLASS(FeatureManager, rt::Object)
public:
    static constexpr std::uint32_t SHOW = 1;
    static constexpr std::uint32_t HIDE = 2;
    static constexpr std::uint32_t FEATURE = 3;

    explicit FeatureManager(Token);
    void onCreated(Token);

    // Registers the wrapper under its view key unless one is registered there already.
    void addView(const rt::Ref<FeatureBasic>& feature);
    // Acknowledges the element: true in the store (module "feature", its key), state SHOW, and
    // the feature view of the key hidden.
    void onClick(const FeatureBasic& feature);
    // Drops the registration of the wrapper's view key.
    void removeTarget(const FeatureBasic& feature);
    // Rebuilds every state from the feature model, refreshes every registered wrapper, then
    // reviews the feature views and the unlock movies.
    void updateStateDict();
    // Every registered wrapper's visible set to false (through its own setter).
    void clearAllFeatureShow();
    std::uint32_t getStateByKey(const rt::String& key) const;

    // View key (a text) to SHOW or FEATURE, in the order the keys were first given a state.
    rt::Ref<rt::Dictionary> stateDict;
    std::map<rt::String, rt::Ref<FeatureBasic>> featureDict;

private:
    void init();
    void updateViewInDict();
    void updataView();

    rt::Ref<vo::main::MainVO> _main;
    rt::String _shareObjectKey = u"";
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::feature
