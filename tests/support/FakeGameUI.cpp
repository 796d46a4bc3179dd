/*
 * Answers the HUD's interface from plain fields and writes a line for each interface call before
 * acting on it, so that a test can compare the whole sequence afterwards. The game's actions end
 * at that line; the view state is the exception, kept in private fields or in the sprite beneath,
 * so a caller reads back what it set. Getters record too, which makes a caller's mere question
 * part of the sequence. A test fills the public members, by hand or through makeParts, before the
 * code under test asks for them; a member left alone answers null or its default.
 */
#include "support/FakeGameUI.h"

#include <string>

#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/RoleInfo.h"
#include "rt/Event.h"
#include "support/FakeChat.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"

namespace testsupport {

namespace {
// These overloads choose the text form by the argument's type: a bool becomes "true" or "false",
// not 1 or 0.
std::string arg(bool b) { return b ? "true" : "false"; }
// Goes through the runtime's own number formatting rather than std::to_string, which would write
// 0.5 as "0.500000".
std::string arg(double d) { return rt::numberToString(d).toUtf8(); }
std::string arg(std::uint32_t u) { return std::to_string(u); }
}  // namespace

// Registers the interface with the runtime class, beside the C++ inheritance in the header.
RT_DEFINE_CLASS(FakeGameUI, "testsupport.FakeGameUI") { c.implements<game::module::gameUI::IGameUI>(); }

FakeGameUI::FakeGameUI() = default;

// Meant to be called once per HUD: a second call would replace the members but leave the earlier
// parts as children under the same names. Parts it does not make, such as textGoPart,
// rightButtonBar and activityList, stay as the test left them.
void FakeGameUI::makeParts() {
    // Generic because the parts have different types. The name is set before the part is added, so
    // whoever hears of the addition can already read it.
    auto named = [this](const auto& part, const char16_t* name) {
        part->setName(name);
        addChild(part);
    };
    bottomBar = rt::make<game::module::gameUI::BottomBar>();
    named(bottomBar, u"bottomBar");
    // The story and sea-chart buttons shown, as the scene controller leaves them (their gates
    // keep them hidden while no feature state is set).
    bottomBar->storyBtn->setVisible(true);
    bottomBar->haituBtn->setVisible(true);
    roleInfo = rt::make<game::module::gameUI::RoleInfo>();
    named(roleInfo, u"roleInfo");
    cdList = rt::make<game::module::gameUI::cdList::CDList>();
    named(cdList, u"cdList");
    // The local keeps the sprite type needed for naming and adding; notifyPart then holds the same
    // object through its interface. A test that wants its recorded calls has to cast back to
    // FakeSystemNotify.
    auto notice = rt::make<FakeSystemNotify>();
    named(notice, u"notify");
    notifyPart = notice;
    // Handled like the notice buttons: one object, a child of the HUD and also the answer of
    // chatNew.
    auto chatWindow = rt::make<FakeChat>();
    named(chatWindow, u"chatNew");
    chat = chatWindow;
    // Both music buttons are added without setting which one shows; openMusic has no influence on
    // them.
    musicOn = rt::make<rt::SimpleButton>();
    named(musicOn, u"musicOn");
    musicOff = rt::make<rt::SimpleButton>();
    named(musicOff, u"musicOff");
}
FakeGameUI::~FakeGameUI() = default;

// Changes the flag behind isShow only; the sprite's visible keeps its value, so a test has to
// check the two separately.
void FakeGameUI::hide() {
    record("hide");
    _isShow = false;
}
void FakeGameUI::show() {
    record("show");
    _isShow = true;
}
// A const getter can still record because calls is mutable.
double FakeGameUI::hideEffDuration() const {
    record("hideEffDuration");
    return _hideEffDuration;
}
bool FakeGameUI::isShow() const {
    record("isShow");
    return _isShow;
}
// Setter and getter share one name, so the argument tells their lines apart: setting 0.5 records
// "showEffDuration:0.5", reading records "showEffDuration".
void FakeGameUI::showEffDuration(double value) {
    record("showEffDuration:" + arg(value));
    _showEffDuration = value;
}
void FakeGameUI::isAutoRemove(bool value) {
    record("isAutoRemove:" + arg(value));
    _isAutoRemove = value;
}
double FakeGameUI::showEffDuration() const {
    record("showEffDuration");
    return _showEffDuration;
}
bool FakeGameUI::isAutoRemove() const {
    record("isAutoRemove");
    return _isAutoRemove;
}
void FakeGameUI::hideEffDuration(double value) {
    record("hideEffDuration:" + arg(value));
    _hideEffDuration = value;
}
// The sprite's version is named explicitly here and in the accessors below; an unqualified call
// would come back to this override and recurse without end.
double FakeGameUI::alpha() const {
    record("alpha");
    return rt::Sprite::alpha();
}
void FakeGameUI::setAlpha(double value) {
    record("setAlpha:" + arg(value));
    rt::Sprite::setAlpha(value);
}
bool FakeGameUI::visible() const {
    record("visible");
    return rt::Sprite::visible();
}
// Does not touch _isShow, so isShow can still answer true for a HUD made invisible here.
void FakeGameUI::setVisible(bool value) {
    record("setVisible:" + arg(value));
    rt::Sprite::setVisible(value);
}
// Sets the flag directly instead of calling hide, so one call leaves one line, "hideMovie", with
// no "hide" after it.
void FakeGameUI::hideMovie() {
    record("hideMovie");
    _isShow = false;
}
bool FakeGameUI::mouseEnabled() const {
    record("mouseEnabled");
    return rt::Sprite::mouseEnabled();
}
// The value reaches the real sprite, so the state set here is the one the sprite itself holds.
void FakeGameUI::setMouseEnabled(bool value) {
    record("setMouseEnabled:" + arg(value));
    rt::Sprite::setMouseEnabled(value);
}
bool FakeGameUI::mouseChildren() const {
    record("mouseChildren");
    return rt::Sprite::mouseChildren();
}
void FakeGameUI::setMouseChildren(bool value) {
    record("setMouseChildren:" + arg(value));
    rt::Sprite::setMouseChildren(value);
}
void FakeGameUI::showRight() {
    record("showRight");
}
void FakeGameUI::hideRight() {
    record("hideRight");
}
void FakeGameUI::hideRightButtonBar() {
    record("hideRightButtonBar");
}
// Recorded only: isRightButtonBarShow keeps answering rightButtonBarShown, which the test sets
// itself.
void FakeGameUI::showRightButtonBar() {
    record("showRightButtonBar");
}
void FakeGameUI::screenCaptureArrowVisible(bool value) {
    record("screenCaptureArrowVisible:" + arg(value));
}
void FakeGameUI::resetChat() {
    record("resetChat");
}
// The line is written even when the part is null, so a test can see that it was asked for. The
// part getters below follow the same pattern.
rt::Ref<game::module::gameUI::chatnew::IChat> FakeGameUI::chatNew() const {
    record("chatNew");
    return chat;
}
rt::Ref<game::module::gameUI::chatnew::notify::ISystemNotify> FakeGameUI::notify() const {
    record("notify");
    return notifyPart;
}
rt::Ref<game::module::gameUI::chatnew::textGo::ITextGo> FakeGameUI::textGo() const {
    record("textGo");
    return textGoPart;
}
rt::Ref<game::module::gameUI::RoleInfo> FakeGameUI::getRoleInfo() const {
    record("getRoleInfo");
    return roleInfo;
}
// Nothing in makeParts fills this part: it is null until a test assigns it.
rt::Ref<game::module::gameUI::RightButtonBar> FakeGameUI::getRightButtenBar() const {
    record("getRightButtenBar");
    return rightButtonBar;
}
rt::Ref<game::module::gameUI::worldActivity::boss::IBossInfo> FakeGameUI::bossInfo() const {
    record("bossInfo");
    return bossInfoPart;
}
rt::Ref<game::module::gameUI::worldActivity::boss::IBossBattleArena> FakeGameUI::bossBattleArena() const {
    record("bossBattleArena");
    return bossBattleArenaPart;
}
rt::Ref<rt::SimpleButton> FakeGameUI::musicOnBtn() const {
    record("musicOnBtn");
    return musicOn;
}
rt::Ref<rt::SimpleButton> FakeGameUI::musicOffBtn() const {
    record("musicOffBtn");
    return musicOff;
}
rt::Ref<rt::SimpleButton> FakeGameUI::changeIDBtn() const {
    record("changeIDBtn");
    return changeID;
}
rt::Ref<rt::SimpleButton> FakeGameUI::APPGm() const {
    record("APPGm");
    return gm;
}
rt::Ref<rt::SimpleButton> FakeGameUI::settingBtn() const {
    record("settingBtn");
    return setting;
}
rt::Ref<game::components::TextLink> FakeGameUI::appGoToWebGameLinkBtn() const {
    record("appGoToWebGameLinkBtn");
    return goToWebGameLink;
}
rt::Ref<rt::MovieClip> FakeGameUI::appChangeBottomBtn() const {
    record("appChangeBottomBtn");
    return changeBottom;
}
rt::Ref<game::components::Button> FakeGameUI::returnOldSecneBtn() const {
    record("returnOldSecneBtn");
    return returnOldScene;
}
// The value is recorded but not applied; the mouse flags of the sprite stay as they were.
void FakeGameUI::gameUIEnabled(bool value) {
    record("gameUIEnabled:" + arg(value));
}
rt::Ref<game::module::gameUI::BottomBar> FakeGameUI::getBottomBar() const {
    record("getBottomBar");
    return bottomBar;
}
rt::Ref<game::module::gameUI::cdList::CDList> FakeGameUI::getCDList() const {
    record("getCDList");
    return cdList;
}
// Several arguments are joined by a bar in parameter order: (true, false) gives
// "setBossBattleDisplay:true|false".
void FakeGameUI::setBossBattleDisplay(bool bossInfoVisible, bool bossBattleArenaVisible) {
    record("setBossBattleDisplay:" + arg(bossInfoVisible) + "|" + arg(bossBattleArenaVisible));
}
void FakeGameUI::showDefaultPlaySoundBtn() {
    record("showDefaultPlaySoundBtn");
}
rt::Ref<game::module::gameUI::worldActivity::popular::IPopular> FakeGameUI::iPopular() const {
    record("iPopular");
    return popular;
}
void FakeGameUI::showPopular() {
    record("showPopular");
}
rt::Ref<rt::kit::GBitmapMovieClip> FakeGameUI::seaBg() const {
    record("seaBg");
    return sea;
}
// The three scale setters leave the sprite's own scale alone; the recorded factor is their whole
// effect.
void FakeGameUI::setScale(double n) {
    record("setScale:" + arg(n));
}
void FakeGameUI::setLeftTopScale(double n) {
    record("setLeftTopScale:" + arg(n));
}
void FakeGameUI::setStoryTargetScale(double n) {
    record("setStoryTargetScale:" + arg(n));
}
// The arguments go into the line but do not choose the answer: id 3 and id 4 get the same Point
// object. A caller that changes the point therefore changes what the other point getters answer as
// well.
rt::Ref<rt::Point> FakeGameUI::getBottomPointById(std::uint32_t id, bool isGuide) {
    record("getBottomPointById:" + arg(id) + "|" + arg(isGuide));
    return point;
}
rt::Ref<rt::Point> FakeGameUI::getAppChangeBottomBtnPoint() {
    record("getAppChangeBottomBtnPoint");
    return point;
}
bool FakeGameUI::isRightButtonBarShow() const {
    record("isRightButtonBarShow");
    return rightButtonBarShown;
}
// Answers a field that starts as true and that stopMusicHandler and playMusicHandler do not
// change; a test that needs the switch to follow must set openMusic and playing itself.
bool FakeGameUI::isOpenMusic() const {
    record("isOpenMusic");
    return openMusic;
}
void FakeGameUI::stopMusicHandler(bool flag) {
    record("stopMusicHandler:" + arg(flag));
}
void FakeGameUI::playMusicHandler() {
    record("playMusicHandler");
}
bool FakeGameUI::isPlaying() {
    record("isPlaying");
    return playing;
}
rt::Ref<rt::Point> FakeGameUI::getReturnOldSecneBtn() {
    record("getReturnOldSecneBtn");
    return point;
}
// The hide operations from here on keep no state: hiding twice gives two lines, and no part is
// removed from the HUD.
void FakeGameUI::hideWorldActivity() {
    record("hideWorldActivity");
}
void FakeGameUI::hideGoldenBoat() {
    record("hideGoldenBoat");
}
void FakeGameUI::hideSellEquip() {
    record("hideSellEquip");
}
void FakeGameUI::hideStoryActivity() {
    record("hideStoryActivity");
}
void FakeGameUI::hideChestActivity() {
    record("hideChestActivity");
}
void FakeGameUI::hideUnchartedActivity() {
    record("hideUnchartedActivity");
}
void FakeGameUI::hideReputationActivity() {
    record("hideReputationActivity");
}
void FakeGameUI::hideForceActivity() {
    record("hideForceActivity");
}
void FakeGameUI::hideInvestActivity() {
    record("hideInvestActivity");
}
void FakeGameUI::hideArenaActivity() {
    record("hideArenaActivity");
}
void FakeGameUI::hideOnLineGift() {
    record("hideOnLineGift");
}
void FakeGameUI::hideGuildBattle() {
    record("hideGuildBattle");
}
void FakeGameUI::hideGuildBattleBid() {
    record("hideGuildBattleBid");
}
void FakeGameUI::hideBossActivity() {
    record("hideBossActivity");
}
void FakeGameUI::hideGiftBtn() {
    record("hideGiftBtn");
}
void FakeGameUI::showGiftBtn() {
    record("showGiftBtn");
}
// Writes only whether an event was passed, "onReview:event" or "onReview:null"; its type and
// target are not kept.
void FakeGameUI::onReview(rt::Event* e) {
    record(std::string("onReview:") + (e ? "event" : "null"));
}
// Answers the fixed giftSeconds; it does not count down as time passes.
double FakeGameUI::giftLeftTime() const {
    record("giftLeftTime");
    return giftSeconds;
}
rt::Ref<game::module::gameUI::worldActivity::activity::ActivityList> FakeGameUI::getActivityList() {
    record("getActivityList");
    return activityList;
}
void FakeGameUI::hideFactorActivity() {
    record("hideFactorActivity");
}
void FakeGameUI::hideCarrierActivity() {
    record("hideCarrierActivity");
}
void FakeGameUI::hideShopActivity() {
    record("hideShopActivity");
}
void FakeGameUI::hideConsumeRewardActivity() {
    record("hideConsumeRewardActivity");
}
void FakeGameUI::hideWarDeclareActivity() {
    record("hideWarDeclareActivity");
}
void FakeGameUI::hideWarActivity() {
    record("hideWarActivity");
}
void FakeGameUI::hideWarParticipateActivity() {
    record("hideWarParticipateActivity");
}

}  // namespace testsupport
