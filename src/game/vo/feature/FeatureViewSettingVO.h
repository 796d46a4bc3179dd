#pragma once
// The unlock-movie setting of one view key, read from a `feature` element of the feature
// layout document (Constants::UIC_FEATURE): where the element's marker sits, where the unlock
// movie flies (moveX/moveY, shifted with the stage size by appX/appY, or replaced by a HUD
// button's position when gameScale names one), and in which scenes the movie may play.
//
//   <feature viewkey="bottom_icon_church" showMovie="1" scene="2|3" moveX="900" appX="1"/>
//
// A missing attribute reads as "" (texts) or 0 (numbers). scaleX/scaleY are stored halved
// (FeatureViewManager::SCAL); appX, appY and leftTopScale are set only by an attribute equal to
// 1 ("true" leaves them off).
#include <cstdint>
#include <map>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::feature {

class FeatureViewSettingVO : public rt::Object {
    RT_CLASS(FeatureViewSettingVO, rt::Object)
public:
    explicit FeatureViewSettingVO(const rt::Ref<rt::XML>& xml = nullptr);

    rt::String viewkey = u"";
    double x = 0;
    double y = 0;
    double scaleX = 0;
    double scaleY = 0;
    // Scene ids joined by "|", or "0" for any scene.
    rt::String scene = u"";
    double moveX = 0;
    double moveY = 0;
    rt::String labelID = u"";
    bool appX = false;
    bool appY = false;
    // When not 0, the HUD bottom-bar position (IGameUI::getBottomPointById) the movie flies to.
    std::uint32_t gameScale = 0;
    // 1: the element belongs to the role panel and takes the role panel's scale.
    std::uint32_t leftTopScale = 0;

    // A setting per `feature` element under the document's `features`, by view key (a later
    // element of a key replaces the earlier one); none for a null document.
    using ByKey = std::map<rt::String, rt::Ref<FeatureViewSettingVO>>;
    static ByKey readAll(const rt::Ref<rt::XML>& document);

    // showMovie is 1.
    bool showMovie() const;
    // The ids of scene as texts, split at "|" on the first call and kept.
    const rt::Ref<rt::Array>& sceneList() const;

private:
    std::uint32_t _showMovie = 0;
    mutable rt::Ref<rt::Array> _sceneList;
};

}  // namespace game::vo::feature
