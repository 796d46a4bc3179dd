#pragma once
// The sea chart scene: so far the scene module its opener switches to, keeping what it is told
// to show on entry and counting the boss's leaving and the wheel zoom's notices, and hosting the
// world map: once shown it holds WorldManager as its child "worldManager", shows the region's
// picture and either the player's harbour zoomed in (initBigMap's isBig) or the zoomed-out map;
// its reset clears the map's input. The chart's panels, markers and ships come with the sailing
// feature.
//
//   auto m = Navigate::instance();   // made on first access, kept for the run
#include <cstdint>

#include "game/module/Module.h"
#include "game/module/navigate/INavigate.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class Navigate : public Module, public INavigate, public rt::Singleton<Navigate> {
    RT_CLASS(Navigate, Module)
public:
    explicit Navigate(Token);
    ~Navigate() override;
    static rt::Ref<Navigate> instance() { return getInstance(); }

    rt::Ref<display::IGameSprite> nori() const override { return nullptr; }
    void initBossSailHarbor(std::int32_t harbor_id) override { _bossHarbor = harbor_id; }
    void initBigMap(bool isBig = false, std::int32_t showTime = 1, bool showDiscover = false) override {
        _isBig = isBig;
        _showTime = showTime;
        _showDiscover = showDiscover;
    }
    void initShowExchangeInfo(bool showExchangeInfo) override { _showExchangeInfo = showExchangeInfo; }
    void setBossDisappear() override { ++_bossDisappears; }
    void appZoomInHandler() override { ++_zoomIns; }
    void appZoomOutHandler() override { ++_zoomOuts; }
    int bossDisappears() const { return _bossDisappears; }
    int zoomIns() const { return _zoomIns; }
    int zoomOuts() const { return _zoomOuts; }
    std::int32_t bossHarbor() const { return _bossHarbor; }
    bool isBig() const { return _isBig; }
    std::int32_t showTime() const { return _showTime; }
    bool showDiscover() const override { return _showDiscover; }
    bool showExchangeInfo() const { return _showExchangeInfo; }

protected:
    void startup() override;
    void reset() override;

private:
    std::int32_t _bossHarbor = 0;
    bool _isBig = false;
    std::int32_t _showTime = 1;
    bool _showDiscover = false;
    bool _showExchangeInfo = false;
    int _bossDisappears = 0, _zoomIns = 0, _zoomOuts = 0;
};

}  // namespace game::module::navigate
