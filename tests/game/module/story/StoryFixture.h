/*
 * Builds a complete story scene from in-memory data, so that a test can open it, feed it server
 * states and read back what it asked for. SetUp loads the symbols, layout, static JSON and texts
 * and then hooks recorders onto the event channels. The static helpers write into the shared model
 * locators, so their data reaches the scene through the model and not through an argument.
 * Requests end up as plain values in getdata, attacks and takes. TearDown has to unhook the
 * recorders, because their handlers hold a pointer to the fixture.
 */
#pragma once
// The fort map scene's tests on the manual clock: a 1280 x 800 stage, a story map of three forts
// (fort1 -> fort2 -> fort3, each fort with a "killed" frame, a game-fort text and a chest icon)
// and two drawn lines, the scene's layout, a static story 1 with targets, and the requests the
// scene and its cells send, recorded and stopped before their commands.
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/events/story/StoryAttackEvent.h"
#include "game/events/story/TakeBuyChestEvent.h"
#include "game/events/story/TakeStoryChestEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/Story.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SymbolFixture.h"

namespace storytest {

// The bundled resources with one picture per background key.
class PictureResource : public testsupport::JsonResource {
    // Overrides getImage alone; the JSON tables still come from the base class, which is why SetUp
    // can fill res->json on this object.
    RT_CLASS(PictureResource, testsupport::JsonResource)
public:
    // Names in the order they were requested, repeats included, so a test can check both which
    // picture was wanted and how often.
    std::vector<rt::String> asked;
    rt::Ref<rt::Bitmap> getImage(const rt::String& name, bool) override {
        asked.push_back(name);
        // A new bitmap is made for each request, so two requests for one name give two separate
        // objects. Its size equals the 1280 x 800 stage set in SetUp.
        auto b = rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(1280, 800));
        return b;
    }
};

// The path clips are named after the forts they join, and their points are placed to meet the
// forts' lower edges. For fort1 at (100, 400) with bounds 60 x 40, the middle of that edge is x =
// 100 + 60 / 2 = 130 and y = 400 + 40 = 440, which is where p1 of fort1_fort2 sits. The arrow
// shares the position of p3, the end of the path. Moving a fort means moving these points too.
inline const char* kSymbols = R"([
  {"name": "test.Fort", "kind": "MovieClip", "frames": 2, "labels": {"killed": 2}, "bounds": [0, 0, 60, 40],
   "children": [{"name": "game_fort", "type": "TextField", "bounds": [0, 0, 50, 16]},
                {"name": "chest", "type": "MovieClip", "bounds": [40, 0, 16, 16]}]},
  {"name": "test.Map", "kind": "MovieClip", "bounds": [0, 0, 1280, 800], "children": [
    {"name": "fort1_fort2", "type": "MovieClip", "frames": 10, "children": [
      {"name": "p1", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [130, 440], "span": [10, 10]},
      {"name": "p2", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [230, 340], "span": [10, 10]},
      {"name": "p3", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [330, 240], "span": [10, 10]},
      {"name": "arrow", "type": "MovieClip", "bounds": [-8, -8, 16, 16], "at": [330, 240], "span": [10, 10]}]},
    {"name": "fort2_fort3", "type": "MovieClip", "frames": 10, "children": [
      {"name": "p1", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [330, 240], "span": [10, 10]},
      {"name": "p2", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [430, 340], "span": [10, 10]},
      {"name": "p3", "type": "MovieClip", "bounds": [-3, -3, 6, 6], "at": [530, 440], "span": [10, 10]},
      {"name": "arrow", "type": "MovieClip", "bounds": [-8, -8, 16, 16], "at": [530, 440], "span": [10, 10]}]},
    {"name": "fort1", "type": "test.Fort", "at": [100, 400]},
    {"name": "fort2", "type": "test.Fort", "at": [300, 200]},
    {"name": "fort3", "type": "test.Fort", "at": [500, 400]}]},
  {"name": "test.TopBar", "kind": "MovieClip", "bounds": [0, 0, 600, 40],
   "children": [{"name": "nameTextField", "type": "TextField", "bounds": [10, 5, 200, 20]}]},
  {"name": "test.HeadBox", "kind": "MovieClip", "bounds": [0, 0, 80, 80], "children": [
    {"name": "headimg", "type": "Sprite", "bounds": [0, 0, 70, 70]},
    {"name": "fireBtn", "type": "SimpleButton", "bounds": [50, 50, 20, 20]},
    {"name": "topBg", "type": "Sprite", "bounds": [0, 0, 80, 10]},
    {"name": "failIcon", "type": "MovieClip", "bounds": [0, 0, 20, 20]},
    {"name": "missIcon", "type": "MovieClip", "bounds": [0, 0, 20, 20]}]},
  {"name": "test.{Chest,Military,Coins}", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
  {"name": "font.StoryBigName", "kind": "MovieClip", "frames": 20, "bounds": [0, 0, 514, 100], "children": [
    {"name": "namemc", "type": "MovieClip", "children": [{"name": "storyTxt", "type": "TextField", "bounds": [0, 0, 300, 40]}]}]},
  {"name": "gameUI.view.ChestBox", "kind": "MovieClip", "frames": 80, "bounds": [0, 0, 200, 200]},
  {"name": "gameUI.view.StoryOver", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 296, 80]},
  {"name": "ui.view.CopyBornEffects", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 40, 40]},
  {"name": "story.icon.{RewardChest,BuyChest}", "kind": "Sprite", "bounds": [0, 0, 30, 30]},
  {"name": "story.QuickAttackBtn", "kind": "Sprite", "bounds": [0, 0, 60, 20]}])";

// The view attributes name symbols from kSymbols, so a symbol renamed there must be renamed here
// as well. Military and chest share the position (90, 40), while coins stand 20 pixels to the
// right.
inline const char16_t* kLayout = uR"(<Story>
  <storyTopBar view="test.TopBar" property='{"x":0,"y":0}'/>
  <fightTimes property='{"x":240,"y":8}'/>
  <clearToken style="button1" property='{"x":300,"y":4}'/>
  <targetItem>
    <headBox view="test.HeadBox" property='{"x":0,"y":0}'/>
    <chest view="test.Chest" property='{"x":90,"y":40}'/>
    <military view="test.Military" property='{"x":90,"y":40}'/>
    <coins view="test.Coins" property='{"x":110,"y":40}'/>
    <embattleBtn property='{"x":90,"y":60}'/>
    <attackBtn property='{"x":120,"y":60}'/>
    <quickAttackBtn property='{"x":4,"y":2}'/>
    <text style="gameTextField" name="nameText" property='{"x":90,"y":4,"width":60,"height":18}'/>
    <text style="gameTextField" name="itemLeve" property='{"x":90,"y":22,"width":30,"height":18}'/>
    <text style="gameTextField" name="itemText" property='{"x":90,"y":40,"width":30,"height":18}'/>
  </targetItem></Story>)";

// Story 1 on "test.Map": fort1 (11, a starting fort: targets 101 with coins and a chest, 102 the
// check point), fort2 (12 after 11: targets 103, 104), fort3 (13 after 12: target 105); story 7
// and story 9 on the same map without forts.
inline std::string stories() {
    // The view and fort names must match the map symbol and its children in kSymbols. Story 5 is a
    // further story without forts. Fields such as coins, chest_id or is_check_point are left out
    // where a target has none, so the parsing of absent fields is exercised too.
    return R"([{"story_id": 1, "title": "First voyage", "view": "test.Map", "name": "1", "consume_rate": 2,
      "story_chest": {"reward_chest": {"chest_id": 1001}, "buy_chest": {"chest_id": 1002, "buy_vip_limit": 6}},
      "forts": [
       {"fort_id": 11, "name": "fort1", "pre_fort_id": 0, "targets": [
         {"target_id": 101, "target_name": "Sloop", "level": 3, "military": 100, "coins": 50, "chest_id": 2001, "difficulty": 2},
         {"target_id": 102, "target_name": "Captain", "level": 4, "military": 3, "is_check_point": true, "difficulty": 9}]},
       {"fort_id": 12, "name": "fort2", "pre_fort_id": 11, "targets": [
         {"target_id": 103, "target_name": "Brig", "level": 5, "military": 10},
         {"target_id": 104, "target_name": "Frigate", "level": 6, "military": 10}]},
       {"fort_id": 13, "name": "fort3", "pre_fort_id": 12, "targets": [
         {"target_id": 105, "target_name": "Galleon", "level": 8, "military": 10}]}]},
     {"story_id": 7, "title": "Seventh", "view": "test.Map", "name": "7", "forts": []},
     {"story_id": 9, "title": "Ninth", "view": "test.Map", "name": "9", "forts": []},
     {"story_id": 5, "title": "Fifth", "view": "test.Map", "name": "5", "forts": []}])";
}

// Tests derive from this class and reach the helpers and the recorded lists as protected members.
class StoryFixture : public WindowFixture {
protected:
    using Story = game::module::story::Story;

    // The order matters: the base fixture comes first, the resource object must be installed and
    // filled before the static data is initialised, and the recorders come last, once the
    // environment stands.
    void SetUp() override {
        WindowFixture::SetUp();
        setStageSize(1280, 800);
        defineSymbols(kSymbols);
        game::common::Constants::UIC_STORY() = rt::XML::parse(kLayout);
        res = rt::make<PictureResource>();
        game::common::CommonNew::res() = res;
        res->json[u"StoryStaticData"] = testsupport::json(stories());
        // The item table holds a single chest, 2001, the one that target 101 names in its
        // chest_id. The other categories are present as empty arrays.
        res->json[u"ItemStaticData"] = testsupport::json(
            R"({"maps":[],"chests":[{"item_id":2001,"title":"Small chest","rare":2}],"props":[],"fragments":[],"equipments":[],"stuffs":[],"designs":[],"spirits":[],"books":[],"potentials":[],"exps":[]})");
        game::common::StaticData::getInstance()->initStaticData();  // the item source, as the start-up reads it
        advance(0);
        // Each of these texts becomes its own id with a "t" in front, for example "t110600", so an
        // assertion can tell which text was used without depending on real wording.
        for (const char* id : {"110600", "110659", "110651", "110626", "110603", "110604", "110653", "110654"})
            setText(id, std::string("t") + id);
        setText("110607", testsupport::bundledText("en", "110607"));  // the title line, as bundled
        // These short templates keep their numbered placeholders, so the substituted values show
        // up in the result: "{0} / {1}" filled with 1 and 3 reads "1 / 3".
        setText("110608", "military {0};");
        setText("110609", "coins {0};");
        setText("110612", "{0} / {1}");
        setText("110660", "vip {0}");
        setText("0270002", "storyBg{0}");
        const auto& main = game::model::MainModelLocator::getInstance();
        // An existing cooldown object is kept; one is made just when the model has none, so code
        // that reads through the pointer finds an object.
        if (!main->coolDown) main->coolDown = rt::make<game::vo::main::CoolDownVO>();
        record<game::events::story::GetStoryEvent>(game::common::Constants::MAIN, [this](auto& e) { getdata.push_back(e.storyID); });
        record<game::events::story::StoryAttackEvent>(game::common::Constants::MN_STORY, [this](auto& e) {
            // The braces fill Attack by position: story, fort, target, autoCD, tail. The first
            // three share one type, so swapping them would still compile and give wrong records.
            attacks.push_back({e.storyID, e.fortID, e.targetID, e.auto_cd, e.is_tail});
        });
        // Both kinds of chest request go into one list, which keeps their relative order. The
        // prefix tells them apart: story 1 gives "story:1" here and "buy:1" below.
        record<game::events::story::TakeStoryChestEvent>(game::common::Constants::MAIN,
                                                          [this](auto& e) { takes.push_back("story:" + std::to_string(e.storyID)); });
        record<game::events::story::TakeBuyChestEvent>(game::common::Constants::MAIN, [this](auto& e) {
            // A request that merely checks gets a suffix, so for story 1 it reads "buy:1:check"
            // and cannot be mistaken for a purchase.
            takes.push_back("buy:" + std::to_string(e.storyID) + (e.check_only ? ":check" : ""));
        });
    }
    void TearDown() override {
        // The dispatchers are looked up by channel and can outlive the test, while the handlers
        // capture this. Each listener is removed with the same id, owner and key that record()
        // used, before the base fixture is torn down.
        for (auto& [channel, id] : recorders)
            game::mvc::control::MvcEventDispatcher::getInstance(channel)->removeEventListener(id, this, u"recorder");
        WindowFixture::TearDown();
    }

    // E supplies the event id and the type handed to f; f is any callable that takes an E&. Call
    // it with the channel on which the event is dispatched, otherwise nothing is recorded.
    template <class E, class F>
    void record(const rt::String& channel, F f) {
        game::mvc::control::MvcEventDispatcher::getInstance(channel)->addEventListener(
            E::EVENT_ID, this, u"recorder",
            [f](rt::Event& e) {
                // The cast is unchecked. It relies on E::EVENT_ID being dispatched with an E
                // object.
                f(static_cast<E&>(e));
                // Stopping here, together with the priority of 100 below, keeps listeners of lower
                // priority from receiving the request, so no command runs and no reply comes back
                // by itself.
                e.stopImmediatePropagation();
            },
            false, 100);
        // Remembered for TearDown, which has no other way of knowing what was registered.
        recorders.emplace_back(channel, E::EVENT_ID);
    }

    // The scene shown as the current scene.
    rt::Ref<Story> shown() {
        // The scene is a shared instance, so a second call in one test returns the same object.
        // The parent check keeps it from being added to the stage again.
        auto s = Story::instance();
        // The model is told the current scene before show() runs, so code that asks which scene is
        // active gets STORY.
        game::model::MainModelLocator::getInstance()->main->nowScene(static_cast<std::int32_t>(game::common::SceneName::STORY));
        if (!s->parent()) stage()->addChild(s);
        s->show();
        // One second on the manual clock lets the opening's timed work run before the test looks
        // at the scene.
        advance(1000);
        return s;
    }
    // The server's forts of story 1: [{fort_id, victory, targets: [...]}].
    static void fortList(const std::string& status) {
        auto story = game::model::StoryModelLocator::getInstance()->story;
        // The status is first turned into a fort list for story 1 and then assigned to the model
        // as a whole.
        story->storyFortsList(story->getFortsList(testsupport::json(status), 1));
    }
    // Returns the JSON text of one fort. The targets argument is the inside of the array, so
    // several target() results are joined with commas, and the caller puts the brackets around the
    // forts for fortList().
    static std::string fort(int id, const std::string& targets, bool victory = false) {
        return R"({"fort_id": )" + std::to_string(id) + R"(, "victory": )" + (victory ? "true" : "false") +
               R"(, "targets": [)" + targets + "]}";
    }
    // The defaults describe a target that may be fought and has not been beaten. target(101) gives
    // target_id 101, is_allow_fight true, victory false and win_times 0.
    static std::string target(int id, bool allow = true, bool victory = false, int wins = 0) {
        return R"({"target_id": )" + std::to_string(id) + R"(, "is_allow_fight": )" + (allow ? "true" : "false") +
               R"(, "victory": )" + (victory ? "true" : "false") + R"(, "win_times": )" + std::to_string(wins) + "}";
    }
    static void states(const std::string& list) {
        game::model::StoryModelLocator::getInstance()->story->setStoryListStates(testsupport::json(list));
    }
    // The story world activity running at the fort (0: none runs).
    static void activity(std::uint32_t fortId) {
        // A new map is built on every call, so an activity set earlier is replaced; with 0 the map
        // stays empty.
        auto map = rt::make<game::utils::HashMap>();
        if (fortId != 0) {
            auto game = rt::make<game::vo::main::WorldGameVO>();
            game->category = game::utils::WorldGameActivityManager::GAME_CATEGORY_STORY;
            game->target_id = fortId;
            // Three runs left and 600 seconds, which is ten minutes, so the activity counts as
            // still open.
            game->left = 3;
            game->left_seconds = 600;
            map->add(rt::Value(game));
        }
        game::model::MainModelLocator::getInstance()->main->worldGameHashMap(map);
    }
    static rt::Ref<game::vo::main::CoolDownSimpleVO> cdOf(const std::string& json) {
        return game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json));
    }

    rt::Ref<PictureResource> res;
    // Story ids from the recorded GetStoryEvent requests, in order of arrival.
    std::vector<std::uint32_t> getdata;
    struct Attack {
        std::uint32_t story, fort, target;
        bool autoCD, tail;
    };
    std::vector<Attack> attacks;
    std::vector<std::string> takes;
    // Channel and event id of each recorder, as needed to remove it again.
    std::vector<std::pair<rt::String, rt::String>> recorders;
};

}  // namespace storytest
