#pragma once
// The miracle catalogue of the player. Created with its model; the login information replaces
// its category list, the catalogue's own requests fill the rest.
#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::vo::information::finding {

class FindingVO : public rt::Object {
    RT_CLASS(FindingVO, rt::Object)
public:
    FindingVO();
    ~FindingVO() override;

    // The categories (FindingLoginVO), in login-information order; empty at start.
    rt::Ref<rt::Array> categories;
};

}  // namespace game::vo::information::finding
