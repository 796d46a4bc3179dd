#pragma once
// A set of partner attribute values: a kind's base values, a partner's current values, the gains
// of a pending training result, or the gains the superman stage asks for.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerAttributesVO : public rt::Object {
    RT_CLASS(PartnerAttributesVO, rt::Object)
public:
    // The ability keys of a kind's strongest abilities.
    static constexpr const char16_t* LEADERSHIP = u"LEADERSHIP";
    static constexpr const char16_t* FENCING = u"FENCING";
    static constexpr const char16_t* INSIGHT = u"INSIGHT";
    static constexpr const char16_t* KNOWLEDGE = u"KNOWLEDGE";

    std::uint32_t drive = 0;
    std::uint32_t leadership = 0;
    std::uint32_t knowledge = 0;
    std::uint32_t insight = 0;
    std::uint32_t fencing = 0;
    std::uint32_t arithmetic = 0;
    // In a superman requirement: the required total gain of the four trainable abilities.
    std::uint32_t sum = 0;
    // A total the server sends; nothing reads it.
    std::uint32_t total = 0;

    // The four trainable abilities together (drive and arithmetic do not count).
    std::uint32_t all() const { return leadership + knowledge + insight + fencing; }

    // Copied by name; null for a source that is not an object.
    static rt::Ref<PartnerAttributesVO> getInstanceByObject(const rt::Value& object);
    // The eight keys read one by one as unsigned numbers (a missing key gives 0); a null source
    // fails with the null-reference error.
    static rt::Ref<PartnerAttributesVO> getInstanceByObjectForSuperRequires(const rt::Value& object);
};

}  // namespace game::vo::partners
