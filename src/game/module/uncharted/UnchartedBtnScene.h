#pragma once
// The exploration's button bar. So far it records that the exploration was left
// (QuitExploreHandle, quits()); the bar itself comes with its feature.
#include <cstddef>

#include "rt/Reflection.h"

namespace rt {
class MouseEvent;
}

namespace game::module::uncharted {

class UnchartedBtnScene : public rt::Object {
    RT_CLASS(UnchartedBtnScene, rt::Object)
public:
    UnchartedBtnScene();
    ~UnchartedBtnScene() override;

    // Leaves the exploration.
    void QuitExploreHandle(rt::MouseEvent* e = nullptr);
    std::size_t quits() const { return _quits; }

private:
    std::size_t _quits = 0;
};

}  // namespace game::module::uncharted
