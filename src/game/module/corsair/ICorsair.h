#pragma once
// The corsair scene as the UI manager keeps it (its opener fills the field on first opening).
// The new-player guide's hooks answer stage points (null while there is nothing to point at):
// the first wanted entry's attack link (while the wanted list is hidden, the scene points the
// arrow itself at its wanted-list button and answers null), and that button.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::corsair {

class ICorsair {
    RT_INTERFACE(ICorsair)
public:
    virtual ~ICorsair() = default;

    virtual rt::Ref<rt::Point> getAttackPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getArrestWarrantBtn() { return nullptr; }
};

}  // namespace game::module::corsair
