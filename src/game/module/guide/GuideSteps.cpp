/*
 * Answers the small questions a guide step asks before it points: is there a target, is a window
 * open, which panel does it show. The model pointer in _main is the only state held here; target,
 * window and panel are looked up again at each call, so an answer holds only for that moment. The
 * double-guide flags go through SharedObjectManager, and a failure there is logged instead of
 * reaching the step.
 */
#include "game/module/guide/GuideSteps.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"

namespace game::module::guide {

using common::Common;
using utils::Log;
using utils::SharedObjectManager;

namespace {
constexpr double kDoubleGuideCacheMs = 2000;
// One key per task: task 12 gives "task_id12". Reading and writing both build it here, so a flag
// is found under the key it was stored with.
rt::String doubleGuideKey(std::int32_t taskID) { return rt::String(u"task_id") + rt::numberToString(taskID); }
}  // namespace

void GuideSteps::init() { _main = model::MainModelLocator::getInstance()->main; }

// A null _main is not final: each call tries init() again, so a step created before the main model
// recovers by itself.
bool GuideSteps::ready() {
    if (!_main) init();
    return _main != nullptr;
}

rt::Ref<vo::guide::GuideTragetVO> GuideSteps::target() { return GuideManager::getInstance()->currentGuideTarget(); }

void GuideSteps::hideGuide() {
    Common::ui()->hideGuide();
}

void GuideSteps::arrowAt(const rt::Ref<rt::Point>& p, const rt::String& textID, std::uint32_t arrow,
                         std::uint32_t arrowType) {
    GuideManager::getInstance()->guideOperate(p, textID, arrow, arrowType);
}

bool GuideSteps::hasWindow() const { return _main && !_main->nowWindow().isNullish(); }

rt::String GuideSteps::windowPanelName() const {
    const auto record = _main ? _main->nowWindow().as<rt::DynObject>() : nullptr;
    if (!record) return rt::String::empty();
    const rt::Value v = record->get(u"panelName");
    return v.isNullish() ? rt::String::empty() : rt::toString(v);
}

rt::Ref<rt::Object> GuideSteps::windowInstance() const {
    const auto record = _main ? _main->nowWindow().as<rt::DynObject>() : nullptr;
    return record ? record->get(u"instance").as<rt::Object>() : nullptr;
}

// Has a side effect: without a target it hides the guide before the window is even looked at. The
// other two refusals leave the guide as it is.
bool GuideSteps::windowStart() const {
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    return hasWindow() && !t->tab.isEmpty();
}

bool GuideSteps::onTab(const char16_t* tab) const {
    const auto t = target();
    return t && _main && t->tab == tab && _main->nowPanelName() == tab;
}

// A thrown error reads as false, so the caller sees the first stage as not done.
bool GuideSteps::readDoubleGuide(std::int32_t taskID) {
    try {
        return rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                       GuideManager::DOUBLE_GUIDE, doubleGuideKey(taskID),
                                                       kDoubleGuideCacheMs));
    } catch (const std::exception& e) {
        Log::print(u"GuideSteps", u"double guide not read:", rt::String::fromUtf8(e.what()));
        return false;
    }
}

void GuideSteps::writeDoubleGuide(std::int32_t taskID, bool flag) {
    try {
        SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), GuideManager::DOUBLE_GUIDE,
                                   doubleGuideKey(taskID), rt::Value(flag));
    } catch (const std::exception& e) {
        Log::print(u"GuideSteps", u"double guide not written:", rt::String::fromUtf8(e.what()));
    }
}

}  // namespace game::module::guide
