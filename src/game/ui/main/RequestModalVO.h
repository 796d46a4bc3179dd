#pragma once
// One pending request of the request-wait overlay: its action and the running time (getTimer,
// ms) when it was shown. Keyed by the action.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::ui::main {

class RequestModalVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RequestModalVO, rt::Object)
public:
    rt::String action = u"";
    double time = 0;

    rt::Value hashMapKey() const override { return rt::Value(action); }
};

}  // namespace game::ui::main
