#pragma once
// The opening cinematic of a new role, played once over the freshly shown main city: a black
// bar at the top and the bottom of the stage and a black veil over it, story lines one after
// another in the middle, a skip link after 5 s (web build only). After 6 + 12 s the veil has
// lifted; 2 s later the finish step hands the first-battle record to the story player; outside
// talk mode the bars slide off (16-18 s, or at once after a skip), the HUD fades in and the
// game starts (heartbeat, the HUD's scene handling, the main-city music when music is on). In
// talk mode (CommonNew::canCreatRoleShowTalk) the veil stops at 0.4 and the bars at 0.8 until
// the story player calls removeAll.
//
//   MovieManager::getInstance()->showMovie();   // made by the UI manager on entering the city
//
// The lines come from the game-UI document: movie/text1@view names the text clip symbol (two
// children txtLayer_1_Holder and txtLayer_2_Holder, each with a text field theText; frames 1-40
// appear, 40-last disappear), each movie/textMsg one line: textID, property (JSON properties
// for the clip), delay and showDelay (ms; absent = 0).
//
// isGameFirst is true from the manager's creation until the game starts; the music, the fight
// display, the story player, the world map, the loading bar and the HUD's scene handling read
// it. The manager's views are named children of the top layer ("topLine", "bottomLine",
// "middleLine", "textFieldMc", "skipTxt"). When the game starts, and when the manager goes
// away, its timers, tweens and listeners go with it.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::common {

class MovieManager : public rt::Object, public rt::Singleton<MovieManager> {
    RT_CLASS(MovieManager, rt::Object)
public:
    explicit MovieManager(Token);
    void onCreated(Token);
    ~MovieManager() override;

    // The opening phase runs (false until the manager is made, and again once the game starts).
    static bool& isGameFirst();
    // The height of the bars: AppConfig::APP_LOADING_SCALE() × 80, taken on first use.
    static std::uint32_t LINE_HEIGHT();

    // Plays the cinematic from its first line.
    void showMovie();
    // Lays the bars, the skip link and the text fields out for the stage (also on every
    // "gameStageResize").
    void initPositionResize(rt::Event* e = nullptr);
    // Stops the veil and runs the finish step.
    void skip();
    // Takes the bars, the veil and the text clip off the top layer; the movie flag off.
    void removeAll();
    // The game proper: the phase ends, the heartbeat starts, the HUD takes the main city and,
    // when music is on, the main-city music plays.
    void startGame();

private:
    void init();
    void addText();
    void toskip(rt::MouseEvent& e);
    void onMainCityTweenComplete();
    void onAllComplete();
    void onTopLineTweenComplete();
    void onGameUITweenComplete();
    void onTextShowComplete();
    void playMc();
    void onTextComplete();
    void setText(const rt::Ref<rt::XML>& line);
    static rt::Ref<rt::Sprite> getLine(std::uint32_t height);

    // A callback that runs fn while the manager lives.
    std::function<void()> later(void (MovieManager::*fn)());
    unsigned timer(void (MovieManager::*fn)(), double ms);
    void newSkipTxt();
    void removeSkipTxt();
    void fillTextList();
    void setTheTexts(const std::function<void(const rt::Ref<rt::Object>&)>& fn) const;
    void stopEverything();
    bool talkMode() const;
    void listenResize();

    bool _isInit = true;
    ui::Layout _movie;  // the movie element of the HUD document
    rt::Ref<rt::Sprite> _topLine, _bottomLine, _middleLine;
    rt::tween::Held<> _mainCityTween, _removeTopLineTween, _removeBottomLineTween;
    rt::Ref<rt::MovieClip> _textFieldMc;
    rt::Ref<display::GameTextField> skipTxt;
    rt::tween::Held<> _skipTweenMax;
    std::vector<rt::Ref<rt::XML>> textList;
    rt::tween::Held<> textTweenMax;
    rt::Ref<rt::XML> _currentXML;
    // The text sequence's pending one-shot timer (0: none), and the others, cancelled at the
    // end and on destruction.
    unsigned settimeOut = 0;
    std::vector<unsigned> _timers;
    bool _listensResize = false;
    rt::Connections _listeners;
};

}  // namespace game::common
