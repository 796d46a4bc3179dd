#pragma once
// The static game data as their users hold them (Common::staticData()). Its events
// ("initStaticDataComplete") are dispatched on the object.
#include "rt/EventDispatcher.h"

namespace game::common::interfaces {

class IStaticData : public rt::EventDispatcher {
    RT_CLASS(IStaticData, rt::EventDispatcher)
public:
    virtual void loadStaticData() = 0;
    virtual void initStaticData() = 0;
};

}  // namespace game::common::interfaces
