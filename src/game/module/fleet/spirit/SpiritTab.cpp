#include "game/module/fleet/spirit/SpiritTab.h"

#include "rt/Point.h"

#include "game/utils/HashMap.h"
#include "rt/Array.h"
namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritTab, "game.module.fleet.spirit.SpiritTab") {}

SpiritTab::SpiritTab() { setName(u"spiritTab"); }
SpiritTab::~SpiritTab() = default;

void SpiritTab::setLockArray(const rt::Ref<rt::Array>& arr) {
    calls.push_back("setLockArray(" + std::to_string(arr ? arr->length() : 0) + ")");
}
void SpiritTab::setLockGolds(const rt::Ref<rt::Array>& arr) {
    calls.push_back("setLockGolds(" + std::to_string(arr ? arr->length() : 0) + ")");
}
void SpiritTab::initFreshBtnTip() { calls.push_back("initFreshBtnTip()"); }
void SpiritTab::setSpiritData(const rt::Ref<utils::HashMap>& value) {
    calls.push_back("setSpiritData(" + std::to_string(value ? value->length() : 0) + ")");
}
void SpiritTab::refreshSpiritData(const rt::String& id) { calls.push_back("refreshSpiritData(" + id.toUtf8() + ")"); }
void SpiritTab::guideFresh() { calls.push_back("guideFresh()"); }
void SpiritTab::guideDivination() { calls.push_back("guideDivination()"); }
void SpiritTab::gold_refresh_vip(std::uint32_t value) { calls.push_back("gold_refresh_vip(" + std::to_string(value) + ")"); }
}  // namespace game::module::fleet::spirit
