/*
 * Stacks the cool-down widgets in one column and places the role panel's task line under it. The
 * constructor creates all the widgets once; sort then decides from the current scene and feature
 * states which are visible, and packs those from the top without holes. It runs at construction
 * and again on each feature review event. The order of _cdList is the order of the rows.
 */
#include "game/module/gameUI/cdList/CDList.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/gameUI/cdList/EnhanceCD.h"
#include "game/module/gameUI/cdList/ExchangeCD.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/gameUI/cdList/SkillCD.h"
#include "game/module/gameUI/cdList/StoryCD.h"
#include "game/module/gameUI/cdList/UpgradeCD.h"
#include "game/module/gameUI/cdList/VoyageCD.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/main/MainVO.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(CDList, "game.module.gameUI.cdList.CDList") { c.var(u"rowGap", &CDList::rowGap); }

using feature::FeatureManager;

CDList::CDList() {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList").dress(*this);
    // Computed after dress, which can set rowGap from the layout.
    const std::int32_t step = rowGap + 20;
    // Each widget's display name is its field's (the input driver reaches "_cdList.discoverCD").
    auto add = [this](const auto& widget, std::int32_t y, const char16_t* name) {
        widget->setName(name);
        widget->setY(y);
        addChild(widget);
        _cdList.push_back(widget);
        _gates.push_back(widget->gate());
        return widget;
    };
    _discoverCD = add(rt::make<DiscoverCD>(), 0, u"discoverCD");
    _navigateCD = add(rt::make<NavigateCD>(), step, u"navigateCD");
    _voyageCD = add(rt::make<VoyageCD>(), step * 2, u"voyageCD");
    // Shares the voyage widget's starting row. The two are not shown together: sort shows voyageCD
    // only in the navigation scene and skillCD only outside it.
    _skillCD = add(rt::make<SkillCD>(), step * 2, u"skillCD");
    _storyCD = add(rt::make<StoryCD>(), step * 3, u"storyCD");
    _upgradeCD = add(rt::make<UpgradeCD>(), step * 4, u"upgradeCD");
    _exchangeToken = add(rt::make<ExchangeCD>(), step * 5, u"exchangeToken");
    _enhanceCD = add(rt::make<EnhanceCD>(), step * 6, u"enhanceCD");
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN),
                  feature::FeatureViewManager::REVIEW_FEATURE_VIEW, this, &CDList::onReview);
    sort();
}

void CDList::onReview(rt::Event&) { sort(); }

// top is the y of the last visible row and height its height. With rowGap 5, a first row of two
// children sits at 5 and is 40 high, so the next goes to 5 + 40 + 5 = 50. Hidden widgets change
// neither value and leave no gap.
void CDList::sort() {
    std::int32_t top = 0;
    std::int32_t height = 0;
    const auto& main = model::MainModelLocator::getInstance()->main;
    for (const auto& widget : _cdList) {
        const std::int32_t scene = main ? main->nowScene() : 0;
        bool shown = false;
        // Navigation shows its own widget, plus the voyage one if either region feature is open.
        // Discovery in the application build shows only the discovery widget. Elsewhere, the
        // remaining widgets follow their feature state.
        if (scene == static_cast<std::int32_t>(common::SceneName::NAVIGATE)) {
            if (widget == _navigateCD) {
                shown = true;
            } else if (widget == _voyageCD) {
                const auto features = model::FeatureModelLocator::getInstance();
                shown = features->isShowFeature(feature::FeatureName::REGION_AFRICA) ||
                        features->isShowFeature(feature::FeatureName::REGION_NORTH);
            }
        } else if (scene == static_cast<std::int32_t>(common::SceneName::DISCOVER) && common::AppConfig::isApp()) {
            shown = widget == _discoverCD;
        } else if (widget != _navigateCD && widget != _voyageCD) {
            shown = widget->getFeatureState() != FeatureManager::HIDE;
        }
        if (!shown) {
            widget->setVisible(false);
            continue;
        }
        top = top + height + rowGap;
        widget->setY(top);
        height = widget->numChild * 20;
        widget->setVisible(true);
    }

    const auto& ui = common::Common::ui();
    const auto hud = ui->iGameUI();
    const auto roleInfo = hud ? hud->getRoleInfo() : nullptr;
    const auto target = roleInfo ? roleInfo->taskTarget() : nullptr;
    // The rows are already placed by now; without a HUD, role panel or task line only the last
    // step is skipped.
    if (!target) return;
    // Below the last row: the list stands below the role panel's view, so the rows' top in the
    // panel's space is the list's own place there.
    const double scale = roleInfo->scaleY() > 0 ? roleInfo->scaleY() : 1;
    // With the list at y 200, the panel at 50, scale 1 and top 50, the line goes to 150 + 50 + 28
    // = 228.
    target->setY((y() - roleInfo->y()) / scale + top + 28);
    if (common::AppConfig::isApp()) {
        // In the application build the line becomes a child of this list, so its y is counted from
        // the list's own origin and replaces the value worked out for the panel.
        target->setY(top + 28);
        addChild(target);
        // A long column brings the line down beside the bottom-bar toggle, below its left end:
        // the line's background starts right of the toggle, so each keeps its own tap.
        if (const auto toggle = hud->appChangeBottomBtn(); toggle && toggle->stage()) {
            const rt::Rectangle b = toggle->getBounds(toggle->stage().get());
            // The toggle's right edge is converted from stage to list space, which fits the line
            // only since addChild made it a child here. The line can move right but not left: an
            // edge at 83.2 moves a line at 10 to 84 and leaves one at 100 alone.
            const double right = globalToLocal(rt::Point(b.x + b.width, b.y)).x;
            target->setX(std::max(target->x(), std::ceil(right)));
        }
    }
}

}  // namespace game::module::gameUI::cdList
