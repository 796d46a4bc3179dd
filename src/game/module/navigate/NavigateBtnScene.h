#pragma once
// The sea chart's region switch: an up and a down button with their labels at the top and the
// bottom edge of the game stage. From the Mediterranean (1) up leads to the North Sea (9) and
// down to Africa (10), each offered while its region feature (77, 79) is unlocked; from the North
// Sea only down, from Africa only up, both back to the Mediterranean and always offered. A click
// on a button or its label asks for the harbours of that region (NavigateGetHarborsEvent on
// "main"); the switch changes nothing until the chart redraws and calls initHandler again.
//
// Its class-level region_id names the region whose harbours the chart shows (0 until a harbour
// list is first requested; fresh after every registry reset). initHandler relabels the switch for
// it, lets the chart set its zoom buttons (initZoomBtn) and re-initialises the world map; with
// region_id 0 no label changes and the buttons do nothing.
//
// Built from "btnScene" of the navigation layout (upBtn, downBtn, upText, downText); placed on
// every game stage resize (upBtn at y 20, upText at 78, moved down by a negative gameStageY; the
// bottom pair 80 and 95 above the stage's bottom). Its listeners go with it.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::navigate {

class NavigateBtnScene : public rt::Sprite {
    RT_CLASS(NavigateBtnScene, rt::Sprite)
public:
    NavigateBtnScene();

    static std::uint32_t& region_id();

    void initHandler();
    void show();
    void hide();
    void initPositionResize();

    rt::Ref<rt::MovieClip> upBtn, downBtn;
    rt::Ref<display::GameTextField> upText, downText;

private:
    void showUpBtn();
    void showDownBtn();
    void initBtnHandler();
    void upBtnClickHandler(rt::MouseEvent& e);
    void downBtnBtnClickHandler(rt::MouseEvent& e);
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onResize(rt::Event& e);
    void requestRegion(std::uint32_t region);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::navigate
