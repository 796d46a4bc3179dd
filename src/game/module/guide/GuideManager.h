#pragma once
// The new-player guide. So far it counts the requests to check its progress data (checkData);
// the guide itself comes with the tasks and guide.
#include <cstddef>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideManager : public rt::Object, public rt::Singleton<GuideManager> {
    RT_CLASS(GuideManager, rt::Object)
public:
    explicit GuideManager(Token);

    void checkData();

    std::size_t checkDataCalls() const { return _checkDataCalls; }

private:
    std::size_t _checkDataCalls = 0;
};

}  // namespace game::module::guide
