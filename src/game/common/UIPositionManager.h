#pragma once
// Places the parts of every game scene and of the HUD for the current size of the game stage
// and the kind of build. Each scene (and the HUD) passes its display objects and values in a
// fixed order to its operation, from its resize handler; the operation writes positions,
// scales and the harbour boss's bobbing into them and keeps nothing, so calling it again after
// a resize lays everything out anew. A null or empty array changes nothing; an element the
// operation does not test for presence must be there (null fails with the null-reference
// error).
//
//   UIPositionManager::getInstance()->initStoryHandler(rt::make<rt::Array>(std::initializer_list<rt::Value>{
//       bgLayer, fortsLayer, storyTopBar, targetList, storyNameMc, chestMc}));
//
// The harbour boss's bobbing tween is not kept here: a new one starts on every pass and takes
// over the earlier one on the picture (the tween kit's overwrite of x and y), so one runs.
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class UIPositionManager : public rt::Object, public rt::Singleton<UIPositionManager> {
    RT_CLASS(UIPositionManager, rt::Object)
public:
    explicit UIPositionManager(Token);

    // 0 building info, 1 waves, 2 bird, 3 background, 4 wavesInitY, 5 birdInitX, 6 birdInitY;
    // only in the main city.
    void initMainCityHandler(const rt::Ref<rt::Array>& arr);
    // 0 other ships, 1 background, 2 flagship, 3 boss picture, 4 the scene's boss tween, 5 the
    // harbour scene, 6 name clip; only in the home harbour.
    void initMainHarborHandler(const rt::Ref<rt::Array>& arr);
    // 0 big map shown, 1 guild info, 2 records panel, 3 harbours update text, 4 zoom in, 5 zoom
    // out, 6 text link, 7 position values (noriY), 8 the stage; only in the navigation scene.
    void initNavigateHandler(const rt::Ref<rt::Array>& arr);
    // 0 background, 1 sail layer, 2 voyage panel.
    void initDiscoverHandler(const rt::Ref<rt::Array>& arr);
    // 0 dialog, 1 effects off, 2 end, 3 effects on, 4 speed 1, 5 speed 2, 6 bottom effects,
    // 7 effects, 8 battle background (with centerLayer), 9 ships.
    void initFightHandler(const rt::Ref<rt::Array>& arr);
    // 0 display, 1-4 layers, 5 begin port, 6 destination port, 7 route count, 8 golden route
    // count, 9 clear-token button.
    void initAutoTradeHandler(const rt::Ref<rt::Array>& arr);
    // 0 background, 1 forts, 2 top bar, 3 target list (at storyTargetListX), 4 name clip,
    // 5 chest clip.
    void initStoryHandler(const rt::Ref<rt::Array>& arr);
    // The story target list's rest x: floor(stage width - 147 x Common::story_target_scale); the
    // layout puts the list there and the guide's points answer only while it is there.
    static double storyTargetListX();
    // 0 left arrow, 1 right arrow, 2 bottom bar, 3 fleet list, 4 top bar, 5 result button.
    void initWarHandler(const rt::Ref<rt::Array>& arr);
    // 0 outer map, 1 inner map, 2 info, 3 ranking, 4 top bar, 5 back button, 6 props, 7 other
    // ships, 8 fort bar.
    void initCoprsHandler(const rt::Ref<rt::Array>& arr);
    // 0 background, 1 top bar, 2 button panel, 3 move clip.
    void initUnchartedHandler(const rt::Ref<rt::Array>& arr);
    // 0 background, 1 route layer, 2 battle layer, 3 info panel.
    void initCorsairHandler(const rt::Ref<rt::Array>& arr);

    // The HUD: 0 bottom bar, 1 notice board, 2 right button bar, 3 notice buttons, 4 activity
    // column, 5 cool-down list, 6 boss info, 7 boss ranking, 8 change account, 9 music on,
    // 10 settings, 11 music off, 12 chat window, 13 role panel (not placed), 14 scrolling link
    // text, 15 web-game link, 16 the app's button.
    void initGameUIHandler(const rt::Ref<rt::Array>& arr);
    // 0 the container the music buttons go into, 1 the HUD: both buttons on top of the
    // container on one spot, hidden in the app while the HUD's bottom bar shows.
    void setMusicBtnPoint(const rt::Ref<rt::Array>& arr);

private:
    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::common
