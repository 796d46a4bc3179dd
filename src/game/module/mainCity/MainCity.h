#pragma once
// The main city scene: the town of the player's current harbour. So far the scene module the UI
// manager switches to on entering the city (UIManager::showMainCity), showing the waves of the
// city's decoration library ("mainCity.Waves" of MainCityView.swf) as its placeholder; the
// city's buildings, their names and clicks come with the main city feature.
//
//   auto city = MainCity::instance();   // made on first access, kept for the run
#include "game/module/Module.h"
#include "game/module/mainCity/IMainCity.h"
#include "rt/Singleton.h"

namespace game::module::mainCity {

class MainCity : public Module, public virtual IMainCity, public rt::Singleton<MainCity> {
    RT_CLASS(MainCity, Module)
public:
    static constexpr const char16_t* PLACEHOLDER = u"mainCity.Waves";

    explicit MainCity(Token);
    ~MainCity() override;
    static rt::Ref<MainCity> instance() { return getInstance(); }

    rt::Ref<rt::Point> getBuildingPointById(std::uint32_t id) override;
};

}  // namespace game::module::mainCity
