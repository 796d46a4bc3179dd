#include "game/common/UIPositionManager.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "rt/TextFieldAutoSize.h"
#include "rt/TextLineMetrics.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenCore.h"
#include "rt/tween/TweenMax.h"

namespace game::common {

RT_DEFINE_CLASS(UIPositionManager, "game.common.UIPositionManager") {}

namespace {

using rt::DisplayObject;

// The element at i as a T; null when it is absent or not one.
template <class T = DisplayObject>
rt::Ref<T> at(const rt::Ref<rt::Array>& arr, std::size_t i) {
    return arr->get(i).as<T>();
}
double number(const rt::Ref<rt::Array>& arr, std::size_t i) { return rt::toNumber(arr->get(i)); }
bool empty(const rt::Ref<rt::Array>& arr) { return !arr || arr->length() == 0; }

double W() { return CommonNew::gameStageWidth(); }
double H() { return CommonNew::gameStageHeight(); }
double X0() { return CommonNew::gameStageX(); }
double Y0() { return CommonNew::gameStageY(); }
double G() { return AppConfig::APP_GOLBA_SCALE(); }

void place(const rt::Ref<DisplayObject>& obj, double x, double y) {
    obj->setX(x);
    obj->setY(y);
}
void scale(const rt::Ref<DisplayObject>& obj, double s) {
    obj->setScaleX(s);
    obj->setScaleY(s);
}
void background(const rt::Ref<DisplayObject>& obj) { Common::initPosition(obj, true); }
void designOrigin(const rt::Ref<DisplayObject>& obj) { Common::initPosition(obj); }
void appScale(const rt::Ref<DisplayObject>& obj) { AppManager::getInstance()->initIncreaseUIByGolbaHandler(obj); }
// 0 or, with a stage moved up (Y0 below 1), the offset that brings it back to the top.
double topOffset() { return Y0() < 1 ? -Y0() : 0; }
// The harbour war's fleet grid: its height (two rows of cells and the pager) and the room it
// leaves above the stage's foot for the HUD's chat bar and bottom bar.
constexpr double FLEET_GRID_HEIGHT = 394;
constexpr double FLEET_BOTTOM_RESERVE = 160;
// How much higher the story's forts rest in the web build, clear of its chat lines.
constexpr double STORY_WEB_LIFT = 110;

bool inScene(const rt::Ref<vo::main::MainVO>& main, std::uint32_t scene) {
    return main && main->nowScene() == static_cast<std::int32_t>(scene);
}

}  // namespace

UIPositionManager::UIPositionManager(Token) { _main = model::MainModelLocator::getInstance()->main; }

void UIPositionManager::initMainCityHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr) || !inScene(_main, SceneName::MAIN_CITY)) return;
    if (auto info = at(arr, 0)) place(info, Common::APP_WIDTH_DISTANCE, Common::APP_HEIGHT_DISTANCE);
    if (auto waves = at(arr, 1)) {
        place(waves, 0, Common::APP_HEIGHT_DISTANCE + number(arr, 4));
        waves->setScrollRect(rt::make<rt::Rectangle>(0, 0, Common::MAX_WIDTH, 600));
    }
    if (auto bird = at(arr, 2))
        place(bird, Common::APP_WIDTH_DISTANCE + number(arr, 5), Common::APP_HEIGHT_DISTANCE + number(arr, 6));
    if (auto bg = at(arr, 3)) background(bg);
}

void UIPositionManager::initMainHarborHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr) || !inScene(_main, SceneName::MAIN_HARBOR)) return;
    if (auto ships = at(arr, 0)) designOrigin(ships);
    if (auto bg = at(arr, 1)) background(bg);
    // The flag ship right of the middle, its hit area's centre above the bottom bar's corner
    // group (from y 460 in the application build) and below the ships' upper row.
    if (auto flagship = at(arr, 2)) place(flagship, 140 + 660, 100 + 300);
    auto bossImg = at(arr, 3);
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    const auto simple = boss ? boss->bossSimpleVO() : nullptr;
    if (bossImg && simple) {
        double d = com::norrik::utils::MyRandom::randBetween(1, 1.2);
        if (auto tween = at<rt::tween::TweenCore>(arr, 4)) tween->kill();
        const rt::String name = simple->name;
        if (name == u"B_0001") bossImg->setX((W() - 300) / 2);
        else if (name == u"B_0002") bossImg->setX((W() - 600) / 2);
        auto scene = at<rt::DisplayObjectContainer>(arr, 5);
        // The new tween's x and y take over any earlier bobbing of the picture.
        if (scene && scene->contains(bossImg))
            rt::tween::TweenMax::to(bossImg, d,
                                    {{u"x", bossImg->x() + 5},
                                     {u"y", bossImg->y() + 5},
                                     {u"yoyo", true},
                                     {u"repeat", -1},
                                     {u"ease", rt::tween::Sine::easeInOut}});
    }
    if (auto nameMc = at(arr, 6)) place(nameMc, W() / 2, H() / 2 - 150);
}

void UIPositionManager::initNavigateHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr) || !inScene(_main, SceneName::NAVIGATE)) return;
    bool isBig = rt::toBoolean(arr->get(0));
    if (auto world = module::world::WorldManager::existing()) {
        if (isBig) place(world, 0, 0);
        else background(world);
    }
    if (!isBig) {
        const auto& ui = Common::ui();
        auto stage = at<rt::DisplayObjectContainer>(arr, 8);
        if (ui && ui->iGameUI() && stage) {
            auto chat = ui->chat();
            auto chatView = rt::as<DisplayObject>(chat);
            if (chat && chat->isShow() && chatView) {
                stage->addChild(chatView);
                place(chatView, X0() + 35, H() - 229 + Y0());
            }
        }
    }
    const double g = G();
    if (auto ngi = at(arr, 1)) {
        scale(ngi, g);
        place(ngi, W() - 205 * g, 0);
    }
    if (auto nori = at(arr, 2)) {
        appScale(nori);
        nori->setX(W() - 450 * g);
        nori->setY(rt::toNumber(rt::getProperty(arr->get(7), u"noriY")) * g);
    }
    // The zoom line and its buttons stand above the web build's bottom-bar corner group
    // (its buttons from H - 120).
    if (auto text = at(arr, 3)) {
        scale(text, g);
        place(text, W() - 325 * g, H() - 180 * g);
    }
    for (std::size_t i : {4, 5})
        if (auto zoom = at(arr, i)) {
            scale(zoom, g);
            place(zoom, W() - 230 * g, H() - 180 * g);
        }
    if (auto link = at(arr, 6)) place(link, W() - 84, H() - 45);
}

void UIPositionManager::initDiscoverHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    if (auto bg = at(arr, 0)) background(bg);
    if (auto sail = at(arr, 1)) designOrigin(sail);
    if (auto panel = at(arr, 2)) {
        const double g = G();
        scale(panel, g);
        // The panel (180 high) ends above the web build's bottom bar, which shows with the
        // scene there (the application's hides it).
        place(panel, W() - 445 * g, H() - (AppConfig::isApp() ? 290 : 374) * g);
    }
}

void UIPositionManager::initFightHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double g = G();
    struct Spot {
        double right, bottom;  // W - right·G, H - bottom·G
    };
    static constexpr Spot kButtons[] = {{420, 300}, {220, 60}, {400, 60}, {170, 60}, {280, 60}, {340, 60}};
    for (std::size_t i = 0; i < 6; ++i)
        if (auto obj = at(arr, i)) place(obj, W() - kButtons[i].right * g, H() - kButtons[i].bottom * g);
    for (std::size_t i : {6, 7})
        if (auto layer = at(arr, i)) designOrigin(layer);
    auto bg = at(arr, 8);
    if (bg && rt::hasProperty(*bg, u"centerLayer")) {
        if (auto centreLayer = rt::getProperty(*bg, u"centerLayer").as<DisplayObject>()) {
            designOrigin(centreLayer);
            background(bg);
        }
    }
    designOrigin(at(arr, 9));
}

void UIPositionManager::initAutoTradeHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double t = Common::story_target_scale();
    background(at(arr, 0));
    for (std::size_t i = 1; i <= 4; ++i) designOrigin(at(arr, i));
    for (std::size_t i : {5, 6}) place(at(arr, i), (W() - 400 * t) / 2, H() - 163 * t);
    place(at(arr, 7), W() - 295 * t, 50 * t);
    place(at(arr, 8), W() - 170 * t, 50 * t);
    at(arr, 9)->setY(H() - 89);
}

double UIPositionManager::storyTargetListX() { return std::floor(W() - 147 * Common::story_target_scale()); }

void UIPositionManager::initStoryHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    background(at(arr, 0));
    auto forts = at(arr, 1);
    designOrigin(forts);
    // The web build's chat lines fill the screen's lower left corner: the forts rest higher,
    // their lower row clear of them (the map pans to the rest).
    if (forts && !AppConfig::isApp()) forts->setY(forts->y() - STORY_WEB_LIFT);
    auto topBar = at(arr, 2);
    topBar->setX((W() - topBar->width()) / 2);
    at(arr, 3)->setX(storyTargetListX());
    topBar->setY(topOffset());
    if (auto nameMc = at(arr, 4)) place(nameMc, W() / 2 - 257, H() / 2 - 206);
    if (auto chest = at(arr, 5)) place(chest, (W() - chest->width()) / 2 + 150, (H() - chest->height()) / 2 + 100);
}

void UIPositionManager::initWarHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    auto left = at(arr, 0), right = at(arr, 1), bottom = at(arr, 2), fleet = at(arr, 3), top = at(arr, 4),
         result = at(arr, 5);
    left->setX(80);
    right->setX(W() - right->width() - 80);
    place(bottom, (W() - bottom->width()) / 2, H() - bottom->height() - 80);
    top->setX((W() - 360) / 2);
    result->setX(top->x() + top->width() + 50);
    const double dy = topOffset();
    top->setY(100 + dy);
    // The fleet grid (two rows of cells and its pager below, 394 high) ends above the HUD's
    // chat bar and bottom bar (FLEET_BOTTOM_RESERVE from the stage's foot): on a low stage it
    // starts nearer the top bar and shrinks to fit.
    const bool low = H() - FLEET_BOTTOM_RESERVE - (200 + dy) < FLEET_GRID_HEIGHT;
    const double fleetY = low ? 140 + dy : 200 + dy;
    const double s = low ? std::max(0.5, (H() - FLEET_BOTTOM_RESERVE - fleetY) / FLEET_GRID_HEIGHT) : 1;
    scale(fleet, s);
    fleet->setX((W() - 730 * s) / 2);
    fleet->setY(fleetY);
    right->setY(300 + dy);
    left->setY(300 + dy);
    result->setY(100 + dy);
}

void UIPositionManager::initCoprsHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double g = G();
    background(at(arr, 0));
    background(at(arr, 1));
    auto info = at(arr, 2);
    appScale(info);
    info->setX(W() - 230 * g);
    auto ranking = at(arr, 3);
    appScale(ranking);
    ranking->setX(W() - 228 * g);
    auto top = at(arr, 4);
    appScale(top);
    place(top, (W() - 444 * g) / 2, topOffset());
    auto fortBar = at(arr, 8);
    appScale(fortBar);
    place(fortBar, (W() - 360 * g) / 2, 35 + topOffset());
    auto back = at(arr, 5);
    back->setX((W() - 360) / 2 + 400);
    if (AppConfig::isApp()) {
        scale(back, g);
        place(back, fortBar->x() + 360 * g - back->width(), 135);
    }
    auto props = at(arr, 6);
    scale(props, g);
    place(props, W() - 420 * g, H() - 165 * g);
    designOrigin(at(arr, 7));
}

void UIPositionManager::initUnchartedHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double g = G();
    background(at(arr, 0));
    auto top = at(arr, 1);
    scale(top, g);
    place(top, W() - 430 * g, 32 * g);
    auto buttons = at(arr, 2);
    scale(buttons, g);
    place(buttons, W() - 244 * g, H() - 40 * g);
    if (auto move = at(arr, 3)) place(move, (W() - move->width()) / 2 + 50, (H() - move->height()) / 2 + 100);
}

void UIPositionManager::initCorsairHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double g = G();
    background(at(arr, 0));
    designOrigin(at(arr, 1));
    designOrigin(at(arr, 2));
    auto info = at(arr, 3);
    appScale(info);
    place(info, W() - 290 * g, 10 * g + (Y0() < 0 ? -Y0() : 0));
}

void UIPositionManager::initGameUIHandler(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    const double s = Common::game_ui_scale(), r = Common::role_game_ui_scale(), g = G();
    const double w = W(), h = H();
    auto bottomBar = at(arr, 0);
    place(bottomBar, w - 980 * s, h - 44 * s);
    at(arr, 1)->setX(w - 258 * s);
    at(arr, 2)->setX(w - 60 * s);
    if (auto bar = rt::as<module::gameUI::BottomBar>(bottomBar)) bar->setLinUpBtnPoint();
    at(arr, 3)->setX(w - (AppConfig::isApp() ? 60 : 140) * s);
    place(at(arr, 4), w - 78 * s, 36 * s);
    at(arr, 5)->setY(11 + 129 * r);
    at(arr, 6)->setX((w - 360) / 2);
    auto bossArena = at(arr, 7);
    appScale(bossArena);
    // The application build's right-hand menu stands at the stage's right edge (x W - 60 s): the
    // boss panel stands left of it.
    bossArena->setX(w - 244 * g - (AppConfig::isApp() ? 60 * s : 0));
    auto changeID = at(arr, 8), musicOn = at(arr, 9), setting = at(arr, 10), musicOff = at(arr, 11);
    auto chat = at(arr, 12);
    if (!AppConfig::isApp()) {
        place(changeID, w - 27 * s, h - 198 * s);
        const bool fid = Version::hasFid();
        for (const auto& music : {musicOn, musicOff})
            place(music, w - 31 * s + (fid ? X0() : 0), h - 146 * s + (fid ? Y0() : 0));
        place(setting, w - 31 * s, h - 174 * s);
    } else {
        auto gm = at(arr, 16), link = at(arr, 15);
        changeID->setY(h - changeID->height() - 29 * s);
        gm->setY(changeID->y());
        link->setY(changeID->y() + 4);
        const double musicY = h - musicOn->height() - 25 * s;
        musicOn->setY(musicY);
        musicOff->setY(musicY);
        setting->setY(h - setting->height() - 25 * s);
        const double musicX = w - musicOn->width() * s;
        musicOn->setX(musicX);
        musicOff->setX(musicX);
        setting->setX(musicOn->x() - setting->width() - s);
        changeID->setX(setting->x() - setting->width() + s);
        gm->setX(changeID->x() - changeID->width() - 10 * s);
        link->setX(gm->x() - link->width() - 10 * s);
        auto chatWindow = rt::as<module::gameUI::chatnew::IChat>(chat);
        auto time = chatWindow->appSevicetimetext();
        auto timeParent = time->parent();
        // The clock's text grows to its left from its right end, which stays at the stage's x of
        // W - 148 plus the text's width at most 4 before the stage's right edge, so each second's
        // text ends on the stage ...
        const auto field = rt::as<rt::TextField>(time);
        if (field) field->setAutoSize(rt::TextFieldAutoSize::RIGHT);
        time->setX(timeParent ? timeParent->globalToLocal(rt::Point(w - 148 * s, 0)).x : w - 148 * s);
        if (field) {
            const double right = timeParent ? timeParent->globalToLocal(rt::Point(w - 4 * s, 0)).x : w - 4 * s;
            time->setX(std::min(time->x(), right - field->width()));
        }
        time->setY(233 - 20 * s);
        // ... and above the stage's bottom.
        if (field && timeParent) {
            const double bottom = timeParent->globalToLocal(rt::Point(0, h - 2 * s)).y;
            // A line's height even before the clock's first text.
            const double line = std::max(field->textHeight(), field->numLines() > 0 ? field->getLineMetrics(0)->height : 0.0);
            time->setY(std::min(time->y(), bottom - (line + 4) * field->scaleY()));
        }
        chatWindow->placeAnnouncement(239 - 34 * s);
        rt::as<rt::DisplayObjectContainer>(chat)->getChildByName(u"seviceInforTxt")->setY(chatWindow->announcement()->y() - 3 * s);
    }
    place(chat, 35, h - 229);
    at(arr, 14)->setX((w - 360 * s) / 2);
}

void UIPositionManager::setMusicBtnPoint(const rt::Ref<rt::Array>& arr) {
    if (empty(arr)) return;
    auto container = at<rt::DisplayObjectContainer>(arr, 0);
    auto hud = at<module::gameUI::IGameUI>(arr, 1);
    rt::Ref<DisplayObject> musicOff = hud->musicOffBtn(), musicOn = hud->musicOnBtn();
    container->addChild(musicOff);
    container->addChild(musicOn);
    bool hidden = false;
    if (AppConfig::isApp()) {
        const auto& ui = Common::ui();
        auto gameUI = ui ? ui->iGameUI() : nullptr;
        auto bar = gameUI ? gameUI->getBottomBar() : nullptr;
        hidden = bar && bar->visible();
    }
    musicOff->setVisible(!hidden);
    musicOn->setVisible(!hidden);
    const double s = Common::game_ui_scale();
    place(musicOn, W() - 31 * s + X0(), H() - 146 * s + Y0());
    place(musicOff, musicOn->x(), musicOn->y());
}

}  // namespace game::common
