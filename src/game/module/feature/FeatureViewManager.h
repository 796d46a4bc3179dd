#pragma once
// The feature views: the two layers that carry markers over newly opened elements (the UI
// manager's uiFeatureLayer over the HUD, tabFeatureLayer over window tabs). Every review clears
// both layers, handing each marker back to the object pool, and announces the review with
// "REVIEW_FEATURE_VIEW" on the channel "main" (the HUD's cool-down list sorts its gated rows
// again). Markers themselves are not drawn.
//
// The view settings of the feature layout document (Constants::UIC_FEATURE) are read once,
// when the manager is made.
#include <cstdint>
#include <map>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::feature {

class FeatureViewManager : public rt::Object, public rt::Singleton<FeatureViewManager> {
    RT_CLASS(FeatureViewManager, rt::Object)
public:
    static constexpr std::uint32_t FEATURE_SIZE = 300;
    // The factor the view settings apply to their configured scales.
    static constexpr double SCAL = 0.5;
    static constexpr const char16_t* REVIEW_FEATURE_VIEW = u"REVIEW_FEATURE_VIEW";

    explicit FeatureViewManager(Token);

    // Clears both layers, then dispatches "REVIEW_FEATURE_VIEW" on "main".
    void reviewFeatureView();
    // The marker of the key (a pooled bitmap clip named after it, in the tab layer for a key
    // with "Tab", else in the HUD layer) back to the pool and off its layer; nothing without one.
    void hide(const rt::String& viewkey);
    // Reads the settings of the feature layout document (none while it is not installed).
    void initFeatureViewData();

private:
    bool isTab(const rt::String& viewkey) const;
    void showFeatureView(const rt::String& viewkey);
    void showNormalFeatureView(const rt::String& viewkey);
    void showTabFeatureView(const rt::String& viewkey);
    void clear();

    std::map<rt::String, rt::Ref<vo::feature::FeatureViewSettingVO>> _featureViewDataDict;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::feature::FeatureViewTabSettingVO> _featureViewTabSettingVO;
};

}  // namespace game::module::feature
