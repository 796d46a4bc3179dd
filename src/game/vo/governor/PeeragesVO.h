#pragma once
// The peerages of the governor. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::governor {

class PeeragesVO : public rt::Object {
    RT_CLASS(PeeragesVO, rt::Object)
public:
};

}  // namespace game::vo::governor
