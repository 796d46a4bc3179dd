#include "game/module/fleet/enhance/EnhanceTab.h"

#include "game/components/RadioButtonGroup.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/Point.h"
#include "rt/Singletons.h"

#include "rt/Array.h"
namespace game::module::fleet::enhance {

RT_DEFINE_CLASS(EnhanceTab, "game.module.fleet.enhance.EnhanceTab") {}

namespace {
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
public:
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
    rt::Ref<vo::fleet::EnhanceSimpleVO> selectEhanceRadio;
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.enhance.EnhanceTabShared") {}
Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}
}  // namespace

rt::Ref<components::RadioButtonGroup>& EnhanceTab::group() { return shared().group; }
rt::Ref<vo::fleet::EnhanceSimpleVO>& EnhanceTab::selectEhanceRadio() { return shared().selectEhanceRadio; }

EnhanceTab::EnhanceTab() { setName(u"enhanceTab"); }
EnhanceTab::~EnhanceTab() = default;

rt::Ref<rt::Point> EnhanceTab::getAcceptBtnPoint() {
    calls.push_back("getAcceptBtnPoint()");
    return rt::make<rt::Point>();
}
rt::Ref<rt::Point> EnhanceTab::getTransformBtnPoint() {
    calls.push_back("getTransformBtnPoint()");
    return rt::make<rt::Point>();
}
rt::Ref<rt::Point> EnhanceTab::getLastShipPoint() {
    calls.push_back("getLastShipPoint()");
    return rt::make<rt::Point>();
}
void EnhanceTab::setStrengBooks(const rt::Ref<rt::Array>& arr) {
    calls.push_back("setStrengBooks(" + std::to_string(arr ? arr->length() : 0) + ")");
}
void EnhanceTab::setCdExps(const rt::Value& v) { calls.push_back("setCdExps(" + rt::toString(v).toUtf8() + ")"); }
}  // namespace game::module::fleet::enhance
