#pragma once
// One line (HTML) of the gamble's event log; log lines have no key and are used
// in list order.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::inn {

class InnGambleLogVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(InnGambleLogVO, rt::Object)
public:
    rt::String log = rt::String::empty();

    rt::Value hashMapKey() const override;
};

}  // namespace game::vo::inn
