/*
 * Fits the game's screens to the device: callers hand in display objects, and the code sets their
 * scale, position or visibility from the current stage size and the scale values held in Common
 * and AppConfig. Most operations return early outside the application build, while the HUD frame
 * scaling, the dim layer and the guide arrow's positioning run in both modes. The HUD scale stored
 * by setScale is read back later by the chat chooser and the guide arrow, so it has to be set
 * before those are laid out. A second, independent group turns native requests into events on one
 * shared channel.
 */
#include "game/common/AppManager.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/story/IStory.h"
#include "game/utils/Glow.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/module/guide/IGuideArrow.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/module/WindowParts.h"
#include "game/utils/Initialization.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/tween/TweenLite.h"
#include "game/display/IGameSprite.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "rt/Connections.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::common {

RT_DEFINE_CLASS(AppManager, "game.common.AppManager") {}

// The main model is fetched once and kept, whereas its current scene is read afresh at each use.
// The methods that need it test it for null, so construction does not depend on it being present.
AppManager::AppManager(Token) : _main(model::MainModelLocator::getInstance()->main) {}

namespace {

void scaleTo(rt::DisplayObject& obj, double s) {
    obj.setScaleX(s);
    obj.setScaleY(s);
}

}  // namespace

// Only the scale changes here, not the position, so obj grows about its own origin.
// initSceneIncreaseHandler applies the same factor and also centres.
void AppManager::initIncreaseUIByGolbaHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (!AppConfig::isApp() || !AppConfig::is_hd() || !obj) return;
    scaleTo(*obj, AppConfig::APP_GOLBA_SCALE());
}

// Works from the scene at the moment of the call and watches nothing, so it has to be called again
// after a scene change. Without a main model the panel is hidden, as in a scene other than
// navigation.
void AppManager::initNavigateOperationHandler() {
    if (!AppConfig::isApp()) return;
    const auto& ui = Common::ui();
    if (!ui) return;
    auto navigate = ui->iNavigate();
    if (!navigate) return;
    auto nori = navigate->nori();
    if (!nori) return;
    if (_main && _main->nowScene() == static_cast<std::int32_t>(SceneName::NAVIGATE))
        nori->show();
    else
        nori->hide();
}

void AppManager::initSingleWindow(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) initSingleWindow(*obj);
}

// The smaller of the two ratios is taken so that the whole window fits; the other direction gets
// the spare room, split evenly. With a stage of 1354 x 588 the ratios are 2 and 1.5, so s is 1.5,
// x is (1354 - 1015.5) / 2 = 169.25 and y is 0. The centring expects the content to start at obj's
// own origin.
void AppManager::initSingleWindow(rt::DisplayObject& obj) {
    if (!AppConfig::isApp()) return;
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    const double s = std::min(W / SINGLE_WINDOW_WIDTH, H / SINGLE_WINDOW_HEIGHT);
    scaleTo(obj, s);
    obj.setX((W - SINGLE_WINDOW_WIDTH * s) / 2);
    obj.setY((H - SINGLE_WINDOW_HEIGHT * s) / 2);
}

double AppManager::initAppSinglePanel(const rt::Ref<rt::DisplayObject>& obj, std::uint32_t initWidth,
                                      std::uint32_t initHeight, bool isFull) {
    return obj ? initAppSinglePanel(*obj, initWidth, initHeight, isFull) : 1;
}

// Each side is limited twice, by the largest allowed scale and by the usable stage, and the
// tighter side decides for both. Example with a 1000 x 600 stage, a maximum scale of 1.5 and a 500
// x 400 panel that is not full: a = min(750, 900) = 750, b = min(600, 540) = 540, s = min(1.5,
// 1.35, 1.5) = 1.35, so the panel stands at x = 162.5, y = 30. The answer 1 for the cases left
// alone lets a caller multiply by it without a test.
double AppManager::initAppSinglePanel(rt::DisplayObject& obj, std::uint32_t initWidth, std::uint32_t initHeight,
                                      bool isFull) {
    if (!AppConfig::isApp()) return 1;
    // A panel of no size has no scale to fit (the ratios would divide by zero).
    if (initWidth == 0 || initHeight == 0) return 1;
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    const double c = isFull ? 1 : 0.9;
    const double k = AppConfig::panelMaxScale();
    const double a = std::min(initWidth * k, W * c);
    const double b = std::min(initHeight * k, H * c);
    const double s = std::min({a / initWidth, b / initHeight, k});
    scaleTo(obj, s);
    // Centred on the full stage, not on the 90 % area; both have the same middle, so the margin
    // comes out equal on opposite sides.
    obj.setX((W - initWidth * s) / 2);
    obj.setY((H - initHeight * s) / 2);
    return s;
}

// The durations are shared values written through the references these calls return, so the zeros
// stay in force for later tips until something else assigns them.
void AppManager::initToolTipEffectTimeHandler() {
    if (!AppConfig::isApp()) return;
    utils::ToolTipUtil::showEffDuration() = 0;
    utils::ToolTipUtil::hideEffDuration() = 0;
}

namespace {

// Registration and posting both go through this one name. If the two sides used different
// channels, requests would find no handler.
constexpr const char16_t* kAppMain = u"AppMain";

// Turns an empty reference into an explicit script null, so a callback member is present in the
// request's data even when the caller gave none.
rt::Value orNull(const rt::Ref<rt::Function>& fn) { return fn ? rt::Value(fn) : rt::Value(rt::null); }

// Registers through the caller's Connections instead of directly on the dispatcher, which ties the
// handler's life to that object. The type has to be the same constant that the matching dispatch
// method posts.
void add(rt::Connections& listeners, const char16_t* type, AppManager::Handler fun) {
    listeners.add(*mvc::control::MvcEventDispatcher::getInstance(kAppMain), type, std::move(fun));
}

void post(const char16_t* type, const rt::Ref<rt::DynObject>& data) {
    mvc::control::MvcEventDispatcher::dispatchEvent(kAppMain, rt::make<mvc::control::MvcEvent>(type, rt::Value(data)));
}

}  // namespace

void AppManager::addMMOrderEvent(rt::Connections& listeners, Handler fun) { add(listeners, MM_ORDER, std::move(fun)); }

void AppManager::addSendNotificationEvent(rt::Connections& listeners, Handler fun) {
    add(listeners, SEND_NOTIFICATION, std::move(fun));
}

void AppManager::dispatchMMOrderEvent(const rt::String& payCode) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"payCode", payCode);
    post(MM_ORDER, data);
}

void AppManager::dispatchSendNotificationEvent(const rt::String& tickerText, const rt::String& title,
                                               const rt::String& body) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"tickerText", tickerText);
    data->set(u"title", title);
    data->set(u"body", body);
    post(SEND_NOTIFICATION, data);
}

void AppManager::addSendAlertEvent(rt::Connections& listeners, Handler fun) { add(listeners, SEND_ALERT, std::move(fun)); }

void AppManager::addInstallApkEvent(rt::Connections& listeners, Handler fun) { add(listeners, INSTALL_APK, std::move(fun)); }

// All six members are set on every call, including an unused second button, so a handler can read
// them without first asking whether they exist. The member names are the contract with the handler
// and must change on both sides together.
void AppManager::dispatchSendAlertEvent(const rt::String& title, const rt::String& message, const rt::String& button1,
                                        const rt::Ref<rt::Function>& callback1, const rt::String& button2,
                                        const rt::Ref<rt::Function>& callback2) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"title", title);
    data->set(u"message", message);
    data->set(u"button1", button1);
    data->set(u"callback1", orNull(callback1));
    data->set(u"button2", button2);
    data->set(u"callback2", orNull(callback2));
    post(SEND_ALERT, data);
}

void AppManager::dispatchInstallApkEvent(const rt::String& url) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"url", url);
    post(INSTALL_APK, data);
}

}  // namespace game::common

// ---- layout groups -------------------------------------------------------------------------

namespace game::common {

namespace {

// Read from the stage at each call and not cached, so a layout run after a resize uses the new
// size. Objects laid out earlier do not move by themselves.
double W() { return CommonNew::gameStageWidth(); }
double H() { return CommonNew::gameStageHeight(); }

void scaleObj(rt::DisplayObject& obj, double s) {
    obj.setScaleX(s);
    obj.setScaleY(s);
}

bool largeApp() { return AppConfig::isApp() && AppConfig::is_hd(); }

// The box of what d shows under m: its own drawing and its shown children's (a scroll rect
// bounds what it shows); a hidden part takes no room.
rt::Rectangle shownBox(const rt::DisplayObject& d, const rt::Matrix& m) {
    // A scroll rect ends the descent: neither the object's own drawing nor its children are
    // measured, since content outside the rect is not seen.
    if (const rt::Rectangle* sr = d.scrollRectPtr()) return m.transformRect(*sr);
    // The visibility test below applies to children only, so the object passed in first is
    // measured even when it is hidden itself.
    const rt::Rectangle own = d.contentBounds();
    rt::Rectangle box = own.isEmpty() ? rt::Rectangle() : m.transformRect(own);
    // Each child's matrix is chained with m before descending, which brings the boxes at every
    // depth into the same space, so they can be joined directly.
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children())
            if (child->visible()) box = box.unionWith(shownBox(*child, child->localMatrix().then(m)));
    return box;
}

// Moves obj (on the top layer, the game stage's space) by what its shown box runs past the
// stage's sides; a box larger than the stage keeps its left and top edges on it.
void keepOnStage(rt::DisplayObject& obj) {
    // Starting with obj's own local matrix gives a box in its parent's coordinates, the same space
    // as obj.x and obj.y. That is why the correction can simply be added to the position below.
    const rt::Rectangle box = shownBox(obj, obj.localMatrix());
    if (box.isEmpty()) return;
    // Answers the shift for one axis. With room 1000, a box from 900 of size 200 gives -100 and
    // ends at 1000. A box from 50 of size 1200 cannot fit: lining up its far edge would need -250,
    // but the shift stops at -50 so that the near edge lands on 0. A box from -30 that fits gives
    // 30, and one already inside gives 0.
    const auto into = [](double from, double size, double room) {
        if (from + size > room) return room - size - from < -from ? -from : room - size - from;
        return from < 0 ? -from : 0.0;
    };
    obj.setX(obj.x() + into(box.x, box.width, W()));
    obj.setY(obj.y() + into(box.y, box.height, H()));
}

}  // namespace

// The condition !(n > 0) also turns away NaN, which n <= 0 would let through. The new scale is
// stored before the parts are looked up, so it is already in force if a missing part makes the
// call throw.
void AppManager::setScale(double n, const Parts& arr) {
    if (arr.empty() || !(n > 0)) return;
    Common::game_ui_scale() = n;
    const double g = Common::game_ui_scale();
    // Checks an entry at the moment it is used. Parts 5, 6, 7 and 13 are not asked for and may be
    // null, while part 16 is, so the list needs at least 17 entries.
    auto part = [&arr](std::size_t i) -> rt::DisplayObject& {
        if (i >= arr.size() || !arr[i]) throw rt::TypeError(u"Cannot access a property or method of a null object reference.");
        return *arr[i];
    };
    // These six change size only; their positions stay with whoever placed them.
    for (std::size_t i : {8u, 11u, 15u, 16u, 9u, 10u}) scaleObj(part(i), n);
    auto& chat = part(12);
    // Finds a text inside the chat, first through the chat interface and otherwise by child name
    // for a plain container. The name is compared by content, not by pointer, and in the interface
    // branch a name other than "announcement" means the server time text. A null result is skipped
    // by the callers.
    auto chatPart = [&chat](const char16_t* name) -> rt::Ref<rt::DisplayObject> {
        if (auto c = rt::as<module::gameUI::chatnew::IChat>(chat.self<rt::Object>()))
            return name == std::u16string_view(u"announcement") ? c->announcement() : c->appSevicetimetext();
        auto container = dynamic_cast<rt::DisplayObjectContainer*>(&chat);
        return container ? container->getChildByName(name) : nullptr;
    };
    if (AppConfig::isApp())
        if (auto t = chatPart(u"appSevicetimetext")) scaleObj(*t, n);
    if (auto a = chatPart(u"announcement")) scaleObj(*a, n);
    scaleObj(part(1), n);
    // The parts on the right are placed from the stage's right edge, and the distance is
    // multiplied by n because the part itself grows by n. With W = 1200 and n = 1.5 this one
    // starts at 1200 - 387 = 813. A fixed distance would push an enlarged part off the stage.
    part(1).setX(W() - 258 * n);
    scaleObj(part(2), n);
    part(2).setX(W() - 60 * n);
    scaleObj(part(3), n);
    part(3).setX(W() - 140 * n);
    scaleObj(part(0), n);
    part(0).setX(W() - 980 * n);
    // The bottom bar hangs on the lower edge in the same way: H = 700 and n = 1.5 give y = 700 -
    // 66 = 634.
    part(0).setY(H() - 44 * n);
    scaleObj(part(4), n);
    part(4).setX(W() - 78 * g);
    part(4).setY(36 * g);
    scaleObj(part(14), n);
    part(14).setX((W() - 360 * g) / 2);
}

// Both objects must be non-null once n is positive, since they are used without a test.
void AppManager::setLeftTopScale(double n, const rt::Ref<rt::DisplayObject>& roleInfo,
                                 const rt::Ref<rt::DisplayObject>& cdList) {
    if (!(n > 0)) return;
    Common::role_game_ui_scale() = n;
    scaleObj(*roleInfo, n);
    scaleObj(*cdList, n);
    // Only the 129 grows with the scale; the 11 is a fixed offset. Scale 1 gives y = 140 and scale
    // 1.5 gives 204.5.
    cdList->setY(11 + 129 * n);
}

void AppManager::setStoryTargetScale(double n) {
    if (!(n > 0)) return;
    // Stored before the story module is called, because the call carries no scale and the module
    // has to find the new value in Common. Without a story module the value still stays for later.
    Common::story_target_scale() = n;
    const auto& ui = Common::ui();
    if (auto story = ui ? ui->iStory() : nullptr) story->setTargetListScaleHandler();
}

void AppManager::initSceneIncreaseHandler(const rt::Ref<rt::DisplayObject>& scene) {
    if (!largeApp() || !scene) return;
    const double G = AppConfig::APP_GOLBA_SCALE();
    scaleObj(*scene, G);
    // The offsets may be negative, in which case the scene runs past both sides by the same
    // amount. With G = 1.2 the 1280 x 800 scene becomes 1536 x 960; on a 1600 x 900 stage that
    // gives x = 32 and y = -30.
    scene->setX((W() - Common::MAX_WIDTH * G) / 2);
    scene->setY((H() - Common::MAX_HEIGHT * G) / 2);
}

void AppManager::initReturnSceneHandler(const rt::Ref<rt::DisplayObject>& scene) { initSceneIncreaseHandler(scene); }

void AppManager::hideModalTransparency() {
    const auto& ui = Common::ui();
    auto dim = ui ? ui->panelModalTransparency() : nullptr;
    if (!dim) return;
    // autoAlpha drives visibility together with alpha, so at 0 the layer is not merely transparent
    // but hidden, and no longer catches the mouse. The duration 0 makes this immediate.
    rt::tween::TweenLite::to(dim, 0, rt::tween::TweenVars{{u"autoAlpha", 0}});
}

void AppManager::hideBackBtnInShipEquipmentTab(const rt::Ref<rt::DisplayObject>& obj) {
    if (AppConfig::isApp()) obj->setVisible(false);
}

void AppManager::hideBackBtnInShipCreateTab(const rt::Ref<rt::DisplayObject>& obj) {
    if (AppConfig::isApp()) obj->setVisible(false);
}

// Runs in a fixed order: enable the mouse, fit and place the tip, pull it onto the stage, then
// layer it. On a 1000 x 600 stage with a maximum scale of 2, a 200 x 100 tip gets s = 2; with pX =
// 10 and pY = 0 it stands at x = 300 + 20 = 320, y = 200 before the pull. Offsets are multiplied
// by s because they are given in design pixels.
void AppManager::initTipScaleHandler(const rt::Ref<rt::DisplayObject>& obj, std::uint32_t initWidth,
                                     std::uint32_t initHeight, std::int32_t pX, std::int32_t pY, bool flag) {
    if (!AppConfig::isApp() || !obj) return;
    // Mouse input is switched on before the size test, so a tip of zero size becomes clickable
    // too, though it is neither scaled nor put on the top layer here.
    if (auto* io = dynamic_cast<rt::InteractiveObject*>(obj.get())) io->setMouseEnabled(true);
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(obj.get())) c->setMouseChildren(true);
    // A tip of no size has no scale to fit.
    if (initWidth == 0 || initHeight == 0) return;
    const double M = AppConfig::panelMaxScale();
    const double a = std::min(initWidth * M, W() * 0.9);
    const double b = std::min(initHeight * M, H() * 0.9);
    const double s = std::min(a / initWidth, b / initHeight);
    scaleObj(*obj, s);
    // Kept for tipScale() before the UI manager is looked up, so the value is updated even when
    // there is no manager to show the tip.
    _tipScale = s;
    obj->setX((W() - initWidth * s) / 2 + pX * s);
    obj->setY((H() - initHeight * s) / 2 + pY * s);
    // The offsets move the box within its design frame; what it shows stays on the stage.
    keepOnStage(*obj);
    const auto& ui = Common::ui();
    if (!ui) return;
    ui->addToTopLayer(obj);
    if (!flag) return;
    auto dim = ui->panelModalTransparency();
    if (!dim) return;
    // The dim layer joins the tip's layer and is then sent to index 0. Without that second step it
    // could cover the tip it is meant to stand behind.
    ui->addToTopLayer(dim);
    if (auto parent = dim->parent()) parent->setChildIndex(dim, 0);
    rt::tween::TweenLite::to(dim, 0.5, rt::tween::TweenVars{{u"autoAlpha", 0.7}});
}

void AppManager::initToolTipInfoEffectTimeHandler() {
    if (AppConfig::isApp()) module::gameUI::ToolTipInfo::showEffDuration() = 0;
}

void AppManager::initSendChannelScaleHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (AppConfig::isApp() && obj) scaleObj(*obj, Common::game_ui_scale());
}

void AppManager::initSendChannelScaleReturnHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (AppConfig::isApp() && obj) scaleObj(*obj, 1);
}

// The scenes in which the guide points at the return button in place of a HUD button. Both guide
// methods below ask this, so a scene added here changes the arrow's values and its position
// together.
bool AppManager::checkSceneName() const {
    if (!_main) return false;
    const auto scene = static_cast<std::uint32_t>(_main->nowScene());
    return scene == SceneName::STORY || scene == SceneName::NAVIGATE || scene == SceneName::CORSAIR ||
           scene == SceneName::DISCOVER || scene == SceneName::AUTO_TRADE;
}

namespace {

bool isRoleInfoText(const rt::String& id) { return id == u"040226" || id == u"040223"; }

// Gives null both when the UI manager is missing and when it has no HUD yet, so callers need a
// single test.
rt::Ref<module::gameUI::IGameUI> hud() {
    const auto& ui = Common::ui();
    return ui ? ui->iGameUI() : nullptr;
}

}  // namespace

std::vector<AppManager::ArrowValue> AppManager::initAppUIGuideHandler(const vo::guide::GuidePositionVO& step) {
    std::vector<ArrowValue> out;
    if (!AppConfig::isApp()) return out;
    auto gameUI = hud();
    if (step.bottomGameScale != 0 && gameUI) {
        // The bar shows either the right-hand buttons or the others, so a button is out of reach
        // when its group differs from the one shown. Id 25 with the right-hand group hidden
        // compares true with false and adds the change button; id 10 in the same state compares
        // false with false and adds nothing.
        const bool right = isRightButton(step.bottomGameScale);
        if (right != gameUI->isRightButtonBarShow()) out.push_back({1, 2, GUIDE_CHANGE_TEXT});
        if (checkSceneName()) out.push_back({2, 3, GUIDE_CHANGE_TEXT});
    }
    if (gameUI) {
        auto role = gameUI->getRoleInfo();
        // Independent of the button test above, so one step can yield entries from both.
        if (role && !role->isShow() && isRoleInfoText(step.textID)) out.push_back({1, 2, GUIDE_CHANGE_TEXT});
    }
    return out;
}

// Corrections are applied in sequence. The early ones adjust the arrow's current position, while a
// point found later replaces it altogether, so the last point found wins. Since the position is
// changed in place, the arrow must hold the step's design coordinates on entry; a second call on
// the result would shift and scale it again.
void AppManager::initAppGuidePositionHandler(const vo::guide::GuidePositionVO& step, rt::DisplayObject& arrow) {
    const double gx = CommonNew::gameStageX(), gy = CommonNew::gameStageY();
    // The points are given relative to the outer stage, so the game area's origin is taken off to
    // reach the arrow's coordinates. A null point leaves the arrow where the earlier steps put it.
    auto moveTo = [&](const rt::Ref<rt::Point>& p) {
        if (!p) return false;
        arrow.setX(p->x - gx);
        arrow.setY(p->y - gy);
        return true;
    };
    // Keeps the distance to the right edge of the 1000-wide design: on a stage 1200 wide an arrow
    // at 900 moves to 1100, still 100 from the edge. The next line does the same for the lower
    // edge.
    if (step.appX == 1) arrow.setX(arrow.x() + W() - HUD_WIDTH);
    if (step.appY == 1) arrow.setY(arrow.y() + H() - HUD_HEIGHT);
    auto gameUI = hud();
    if (step.gameScale == 1) {
        // The top left group has its own scale, set by setLeftTopScale; the rest of the HUD
        // follows setScale. The factor also applies to any edge shift made just above.
        const double k = step.leftTopScale == 0 ? Common::game_ui_scale() : Common::role_game_ui_scale();
        arrow.setX(arrow.x() * k);
        arrow.setY(arrow.y() * k);
        if (AppConfig::isApp() && gameUI) {
            auto role = gameUI->getRoleInfo();
            if (role && !role->isShow() && isRoleInfoText(step.textID)) moveTo(role->getRoleHeadPoint());
        }
    }
    if (step.isBuilding != 0) {
        const auto& ui = Common::ui();
        if (auto city = ui ? ui->iMainCity() : nullptr) {
            // The city is centred on the stage, so half of the extra room is added: a width of
            // 1200 shifts the arrow by 100. This result stands only if the city has no point for
            // the building.
            arrow.setX(arrow.x() + (W() - HUD_WIDTH) / 2);
            arrow.setY(arrow.y() + (H() - HUD_HEIGHT) / 2);
            moveTo(city->getBuildingPointById(step.isBuilding));
        }
    }
    if (step.bottomGameScale == 0 || !gameUI) return;
    moveTo(gameUI->getBottomPointById(step.bottomGameScale, true));
    if (!AppConfig::isApp()) return;
    // In these scenes the return button takes precedence and the test of the button bar is not
    // reached.
    if (checkSceneName()) {
        moveTo(gameUI->getReturnOldSecneBtn());
        return;
    }
    const bool shown = gameUI->isRightButtonBarShow();
    // Leaves the arrow on the button itself when its group is on show, and otherwise goes on to
    // the change button. This is the same condition under which initAppUIGuideHandler adds its
    // first entry, so the two must be changed together.
    if (isRightButton(step.bottomGameScale) ? shown : !shown) return;
    moveTo(gameUI->getAppChangeBottomBtnPoint());
}

void AppManager::initAppGuideHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (!AppConfig::isApp() || !obj) return;
    const double g = Common::game_ui_scale();
    if (obj->scaleX() > 0) obj->setScaleX(g);
    if (obj->scaleY() > 0) obj->setScaleY(g);
}

void AppManager::initAppGuideDrawHandler(const rt::Ref<module::guide::IGuideArrow>& arrow) {
    if (!AppConfig::isApp() && arrow) arrow->drawTempSprite();
}

void AppManager::stopBlessHandler(const rt::Ref<rt::DisplayObject>& obj) {
    if (!AppConfig::isApp()) return;
    // The cast of a null obj gives null, so the test below covers a missing object as well as one
    // that is no container.
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(obj.get());
    if (!c) return;
    for (const char16_t* name : {u"mc1", u"mc2"})
        if (auto mc = rt::as<rt::MovieClip>(c->getChildByName(name)); mc && mc->parent().get() == c) mc->gotoAndStop(1);
}

void AppManager::startupNotifyApp() {
    if (!AppConfig::isApp()) return;
    auto region = AppConfig::regionalSimpleVO().as<vo::RegionalSimpleVO>();
    // The address is tested for null and for empty text, so no chat line with a blank link
    // appears.
    if (!region || region->homeURL.isNull() || region->homeURL.isEmpty() || AppConfig::isHideGotoWeb()) return;
    // The address comes from the platform's list: markup in it is shown as text.
    const rt::String link = u"<font color='#00fe00'>" +
                            com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(region->homeURL) + u"</font>";
    utils::SystemManager::getInstance()->addChatDisplay(utils::StringUtil::substitute(lang(u"200898"), link));
}

rt::Ref<rt::InteractiveObject> AppManager::initAppCloseHandler(double pX, double pY, rt::DisplayObjectContainer& obj,
                                                               Handler closeBtnClickHandler) {
    if (!AppConfig::isApp()) return nullptr;
    auto style = CommonNew::config()->getStyle(u"appSingleWindow").as<rt::DynObject>();
    // A missing style is passed on as undefined, leaving the button builder to deal with it. The
    // configuration itself must be loaded by now, as it is used without a test.
    auto button = module::WindowParts::closeButton(u"appSingleWindow", style ? style->get(u"closeBtn") : rt::undefined);
    button->setX(pX);
    button->setY(pY);
    button->setVisible(false);
    obj.addChild(button);
    // The listener is the button's own: it goes with it.
    button->addEventListener(rt::MouseEvent::CLICK, std::move(closeBtnClickHandler));
    return button;
}

namespace {

// The event's target may be a child of the button, not the button itself, and the glow goes on
// that object. Setting the list replaces filters the object already had; alpha 0 makes the glow
// invisible without removing the filter.
void glow(rt::Event& e, double alpha) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!target) return;
    target->setFilterList({utils::glow::filter(alpha)});
}

}  // namespace

rt::Ref<rt::DisplayObject> AppManager::addIncreaseBtnHandler(rt::DisplayObjectContainer& obj, double pX, double pY,
                                                             Handler clickHandler, std::uint32_t iWidth,
                                                             std::uint32_t iHeight) {
    if (!AppConfig::isApp()) return nullptr;
    // Created by class name, and the result is null when it is not a Sprite. The test comes before
    // obj is touched, so a failure leaves the container unchanged.
    auto btn = rt::as<rt::Sprite>(utils::Initialization::getInstance(INCREASE_BTN));
    if (!btn) return nullptr;
    btn->setName(u"increaseBtn");
    obj.addChild(btn);
    btn->setX(pX);
    btn->setY(pY);
    btn->setButtonMode(true);
    // Setting width and height stretches the skin to the requested size whatever its drawn size,
    // and so alters its scale.
    btn->setWidth(iWidth);
    btn->setHeight(iHeight);
    btn->addEventListener(rt::MouseEvent::CLICK, std::move(clickHandler));
    btn->addEventListener(rt::MouseEvent::MOUSE_OVER, [](rt::Event& e) { glow(e, 1); });
    btn->addEventListener(rt::MouseEvent::MOUSE_OUT, [](rt::Event& e) { glow(e, 0); });
    return btn;
}

rt::Ref<rt::DisplayObject> AppManager::addMaskSprite(rt::DisplayObjectContainer& obj, double pX, double pY,
                                                     Handler clickHandler, std::uint32_t iWidth, std::uint32_t iHeight) {
    if (!AppConfig::isApp()) return nullptr;
    auto area = rt::make<rt::Sprite>();
    area->setName(u"maskSprite");
    obj.addChild(area);
    area->setButtonMode(true);
    // The fill has to exist although it is not seen, because an empty sprite has no area to click.
    // Alpha 0 further down hides the colour but still lets clicks through to the handler, whereas
    // visible false switches them off until the caller shows the area.
    area->graphics()->beginFill(0xFFCC00, 1);
    area->graphics()->drawRect(0, 0, iWidth, iHeight);
    area->graphics()->endFill();
    area->setX(pX);
    area->setY(pY);
    area->setAlpha(0);
    // Must follow the drawing, since a sprite with no content has no size to stretch. The
    // rectangle already has these measures, so the scale stays 1.
    area->setWidth(iWidth);
    area->setHeight(iHeight);
    area->setVisible(false);
    area->addEventListener(rt::MouseEvent::CLICK, std::move(clickHandler));
    return area;
}

void AppManager::initSkipTextInNavigate() {
    // The test is the reverse of most others in this class: here the application is the mode in
    // which nothing happens.
    if (AppConfig::isApp()) return;
    const auto& ui = Common::ui();
    auto navigate = ui ? ui->iNavigate() : nullptr;
    if (auto link = navigate ? navigate->textLink() : nullptr) link->setVisible(true);
}

rt::String AppManager::getConnectString() const { return lang(AppConfig::isApp() ? u"200894" : u"200818"); }

}  // namespace game::common
