#pragma once
// The HUD's cool-down list: the eight widgets it makes (discovery, sailing, voyage, skill
// study, story, ship upgrade, exchange, strengthening, in that order), shown by scene and
// feature state and stacked from the top, and the role panel's task target placed under the
// last one shown. It sorts when made and on every "REVIEW_FEATURE_VIEW" on "main" (a scene
// change alone does not re-sort it).
//
// At sea only the sailing widget and, with one of the two other sea regions open, the voyage
// widget show; on a discovery voyage of the application build only the discovery widget;
// elsewhere every other widget whose feature state is not HIDE. The first shown widget stands
// at rowGap, each next one 20 px per line of the previous one (numChild) plus rowGap lower.
#include <cstdint>
#include <vector>

#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::cdList {

class CDWidget;
class DiscoverCD;
class NavigateCD;
class VoyageCD;
class SkillCD;
class StoryCD;
class UpgradeCD;
class ExchangeCD;
class EnhanceCD;

class CDList : public rt::Sprite {
    RT_CLASS(CDList, rt::Sprite)
public:
    CDList();

    std::int32_t rowGap = 0;
    // The widgets in sorting order.
    std::vector<rt::Ref<CDWidget>> _cdList;
    rt::Ref<DiscoverCD> _discoverCD;
    rt::Ref<NavigateCD> _navigateCD;
    rt::Ref<VoyageCD> _voyageCD;
    rt::Ref<SkillCD> _skillCD;
    rt::Ref<StoryCD> _storyCD;
    rt::Ref<UpgradeCD> _upgradeCD;
    rt::Ref<ExchangeCD> _exchangeToken;
    rt::Ref<EnhanceCD> _enhanceCD;

    void sort();

private:
    void onReview(rt::Event& e);

    std::vector<rt::Ref<feature::FeatureBasic>> _gates;  // one per widget
    rt::Connections _listeners;                          // "main"
};

}  // namespace game::module::gameUI::cdList
