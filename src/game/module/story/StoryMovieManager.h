#pragma once
// The story's dialogue movies. The game's interface fades out, black bars slide in at the top
// and bottom over a dimmer, and the lines of a movie (StoryMovieVO of the static movie table)
// are typed one by one in the dialogue box (StoryMovieDialogView), the speaker changing sides
// whenever the name changes; a line with an image_url slides that picture in ("hide" slides it
// out to the right). A tap completes the typing line or goes on; taps while a picture slides
// are ignored. When the lines are used up the bars leave, the interface comes back and the game
// goes on: to the fight, the story scene, or the scene the movie names.
//
//   StoryMovieManager::getInstance()->onStoryMovieResponse(reply, true);   // a story attack:
//       // its "m_id" names a movie -> its before lines, then the fight of "battle_id";
//       // no movie (no id, 0, unknown) -> the fight at once
//   ...->startMovie(false, type);   // the fight left: back to the scene before it, and on the
//       // next scene change the after lines of a won fight whose battle type is ""
//   ...->getTaskShowMovie(taskID);  // the task's movie, once per task (store module "task")
//
// "StoryMovieHideUiComplete" and "StoryMovieShowUiComplete" go out on "main" when the lines
// start and when the bars have left; Common::isStoryMovieBegin is true from a movie's start to
// its end. The stage click and resize listeners, the start timer, the scene watcher and the
// tweens of its parts go with the player (one for the run).
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Timers.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::story {

class StoryMovieDialogView;

class StoryMovieManager : public rt::Object, public rt::Singleton<StoryMovieManager> {
    RT_CLASS(StoryMovieManager, rt::Object)
public:
    // The movies after which the game switches scene: 100265 and 100332 the main city, 100273
    // the discovery scene (a task movie that also shows the main city first), 100274 and 100276
    // the story scene of story 1.
    static constexpr std::uint32_t SPECIAL1 = 100265;
    static constexpr std::uint32_t SPECIAL2 = 100273;
    static constexpr std::uint32_t SPECIAL3 = 100332;
    static constexpr std::uint32_t SPECIAL4 = 100274;
    static constexpr std::uint32_t SPECIAL5 = 100276;
    static constexpr const char16_t* HIDE_UI_COMPLETE = u"StoryMovieHideUiComplete";
    static constexpr const char16_t* SHOW_UI_COMPLETE = u"StoryMovieShowUiComplete";
    // The height of each black bar (80 at the loading scale).
    static std::uint32_t LINE_HEIGHT();

    explicit StoryMovieManager(Token);
    void onCreated(Token);
    ~StoryMovieManager() override;

    // A story attack's reply (kept until the next one or dataClear), with whether the fight's
    // result shows as tips.
    void onStoryMovieResponse(const rt::Value& data, bool isTipResult = false);
    // The before lines (isBegin) or, after a fight of that battle type, the way back and the
    // after lines at the next scene change.
    void startMovie(bool isBegin, const rt::String& type = u"");
    void getTaskShowMovie(std::int32_t taskID);
    // Ends the movie now (the bars leave).
    void hideMovie();
    // Forgets the attack reply (a raider battle is played instead).
    void dataClear();
    // The developer's hook: movie id as the current movie; without isBegin the kept reply also
    // counts as a victory, so that its after lines play at the next scene change.
    void setMovieIDInTest(std::uint32_t id, bool isBegin = false);
    void initPositionResize(rt::Event* e = nullptr);

    // ---- what the tests read ----
    const rt::Ref<rt::Sprite>& topLine() const { return _topLine; }
    const rt::Ref<rt::Sprite>& bottomLine() const { return _bottomLine; }
    const rt::Ref<rt::Sprite>& middleLine() const { return _middleLine; }
    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<StoryMovieDialogView>& dialog() const { return _storyMovieDialog; }
    const rt::Ref<components::GameLoader>& image() const { return _imageGameLoader; }
    const rt::Ref<vo::story::StoryMovieVO>& movie() const { return _storyMovie; }
    const rt::Value& data() const { return _data; }
    const rt::Ref<rt::Array>& linesLeft() const { return _storyMovieArray; }
    bool isTalking() const { return _isTalking; }
    bool isLeft() const { return _isLeft; }
    bool canClickToNext() const { return _canClickToNext; }
    bool isTask() const { return _isTask; }
    bool isBegin() const { return _isBegin; }
    bool isTipResult() const { return _isTipResult; }
    bool watchingScene() const { return _watching; }
    double imageX = 0;

private:
    void init();
    static rt::Ref<rt::Sprite> getLine(std::uint32_t height);
    void onResize(rt::Event& e);
    void onSceneChange(const rt::Value& value);
    void showMovie();
    void onTalkOver(rt::Event& e);
    void onHideUIComplete();
    void doNextFunction();
    void talk(const rt::Ref<vo::story::StoryMovieDialogSimpleVO>& dialog);
    void hideImage();
    void showImage(const rt::Ref<vo::story::StoryMovieDialogSimpleVO>& dialog);
    void onImageComplete();
    void onImageComplete1();
    void onMouseClickEvent(rt::MouseEvent& e);
    void onHideMovieComplete();
    void showFight();
    // The game interface's layers (HUD, feature layer, tab layer when asked, guide layer).
    std::vector<rt::Ref<rt::Object>> interfaceLayers(bool withTabLayer) const;
    rt::String targetId() const;
    void killTweens();

    rt::Value _data = rt::null;
    rt::String _type = u"";
    rt::Ref<vo::story::StoryMovieVO> _storyMovie;
    bool _isBegin = false;
    bool _isTask = false;
    rt::Ref<rt::Array> _storyMovieArray;
    rt::Ref<rt::Sprite> _topLine, _bottomLine, _middleLine;
    rt::Ref<StoryMovieDialogView> _storyMovieDialog;
    rt::Ref<components::GameLoader> _imageGameLoader;
    rt::Ref<utils::bind::BindUtils> _bingSceneChange;  // bound while a fight runs; none without the main model
    bool _watching = false;
    rt::Ref<vo::main::MainVO> _main;
    bool _isTipResult = false;
    rt::Ref<rt::Sprite> _bgLayer;
    bool _isTalking = false;
    bool _isLeft = false;
    rt::String _nick_name = u"";
    bool _canClickToNext = true;
    bool _closing = false;  // the bars are leaving
    double _imageWidth = 0, _imageHeight = 0;
    rt::Timers::Id _startTimer = 0;
    rt::Connections _stageListeners;   // the stage's clicks while lines play
    rt::Connections _listeners;        // the resize, the box's "talkOver"
    utils::bind::Bindings _bindings;
    rt::Timers _timers;  // the last member: it goes first
};

}  // namespace game::module::story
