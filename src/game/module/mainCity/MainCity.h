#pragma once
// The main city scene: the town of the player's current harbour. Its layer (_bgLayer, dragged
// sideways while the city is the current scene) holds, bottom to top, the town background of
// the harbour's building style (the layout's mainCityApp attribute named after the harbour's
// template), the waves, the bird and the building layer (BuildingInfo).
//
//   auto city = MainCity::instance();   // built on first use, kept for the run
//
// Each showing for another harbour than the last rebuilds the town; the same harbour keeps it.
// A template that is not a safe name (letters, digits, "_"), or that mainCityApp does not name,
// shows no town background (logged). In the app build the bird is hidden and the waves stand on
// frame 1. The stage-resize listener goes with the screen.
#include <cstdint>

#include "game/module/Module.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::mainCity {

class BuildingInfo;

class MainCity : public Module, public virtual IMainCity, public rt::Singleton<MainCity> {
    RT_CLASS(MainCity, Module)
public:
    explicit MainCity(Token);
    void onCreated(Token);
    static rt::Ref<MainCity> instance() { return getInstance(); }

    // Whether a harbour template may name a library and a layout attribute: letters, digits and
    // "_", not empty.
    static bool isSafeTemplate(const rt::String& templete);

    void startShow() override;
    rt::Ref<rt::Point> getBuildingPointById(std::uint32_t id) override;

    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<rt::MovieClip>& waves() const { return _waves; }
    const rt::Ref<rt::MovieClip>& bird() const { return _bird; }
    const rt::Ref<BuildingInfo>& buildingInfo() const { return _buildingInfo; }
    // The town background shown (null without one).
    const rt::Ref<rt::DisplayObject>& background() const { return _background; }

protected:
    void startup() override;
    void reset() override;
    void onShowComplete() override;

private:
    void init();
    void initPositionResize(rt::Event* e = nullptr);
    void stopAnimations();

    bool _isInit = false;
    std::uint32_t _currentHarborId = 0;
    std::int32_t wavesInitY = 0;
    std::int32_t birdInitX = 0;
    std::int32_t birdInitY = 0;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<rt::MovieClip> _waves;
    rt::Ref<rt::MovieClip> _bird;
    rt::Ref<BuildingInfo> _buildingInfo;
    rt::Ref<rt::DisplayObject> _background;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::mainCity
