#pragma once
// One duty report type of the peerages (keyed by report_id): the military it requires and its
// reputation figure.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::governor {

class PeeragesReportVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(PeeragesReportVO, rt::Object)
public:
    PeeragesReportVO();

    std::uint32_t report_id = 0;
    std::uint32_t require_military = 0;
    std::uint32_t reputation = 0;

    rt::Value hashMapKey() const override { return rt::Value(report_id); }
    static rt::Ref<PeeragesReportVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::governor
