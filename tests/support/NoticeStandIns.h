/*
 * Replaces five game views with objects that note the calls a test cares about and quietly accept
 * the rest. NoticeViews creates the set and gives each part the same log pointer, so calls to
 * different views end up in one sequence. Queries return fixed neutral values, except in the
 * guild-battle view, whose inner flag is real state that both tests and calls can change.
 */
#pragma once
// Recording stand-ins of the views the server notices reach, for the tests of the notice
// service: the HUD's boss and popular-harbour panels, the home harbour, the sea chart and the
// guild-battle scene. Each appends "part.operation" or "part.operation:arg" to one shared log,
// so that the order across views shows.
//
//   testsupport::NoticeViews views;            // log() holds what they were asked
//   ui->corps = views.corps; hud->bossInfoPart = views.bossInfo;
//   views.inner = true;                        // the player is inside the fort
#include <memory>
#include <string>
#include <vector>

#include "game/display/GameSprite.h"
#include "game/module/corps/ICorps.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/navigate/INavigate.h"
#include "rt/Object.h"

namespace testsupport {

using NoticeLog = std::shared_ptr<std::vector<std::string>>;

class RecordingBossInfo : public rt::Object, public game::module::gameUI::worldActivity::boss::IBossInfo {
    RT_CLASS(RecordingBossInfo, rt::Object)
public:
    // Null until NoticeViews assigns it. The recording methods dereference it unchecked, so a part
    // made on its own needs a log first.
    NoticeLog log;
    std::int32_t bossLeftTime() const override { return 0; }
    // The text is appended after the colon: a value of "5" is logged as "bossInfo.addLifeText:5".
    void addLifeText(const rt::String& value) override { log->push_back("bossInfo.addLifeText:" + value.toUtf8()); }
    // The value is dropped and not logged, so the getter of the same name still returns 0
    // afterwards.
    void bossLeftTime(std::int32_t) override {}
    rt::String getNumLife() const override { return rt::String::empty(); }
    void showStageReward() override {}
    void showBossStageBtn(const rt::Ref<game::vo::boss::BossVO>&) override {}
    void show() override { log->push_back("bossInfo.show"); }
    void hide() override { log->push_back("bossInfo.hide"); }
};

class RecordingPopular : public game::display::GameSprite, public game::module::gameUI::worldActivity::popular::IPopular {
    RT_CLASS(RecordingPopular, game::display::GameSprite)
public:
    NoticeLog log;
    void show() override { log->push_back("popular.show"); }
    void hide() override { log->push_back("popular.hide"); }
    std::int32_t leftTime() const override { return 0; }
    void leftTime(std::int32_t) override {}
    void addLeftText(const rt::String& value) override { log->push_back("popular.addLeftText:" + value.toUtf8()); }
};

class RecordingHarbour : public rt::Object, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(RecordingHarbour, rt::Object)
public:
    NoticeLog log;
    // There is no display object behind this harbour, so a caller gets null here.
    rt::Ref<rt::DisplayObject> display() const override { return nullptr; }
    // The std::string wrapper is needed: two C string pointers cannot be joined with +.
    void setBossImgVisible(bool value) override { log->push_back(std::string("harbour.setBossImgVisible:") + (value ? "true" : "false")); }
    void setBossImgDisappear() override { log->push_back("harbour.setBossImgDisappear"); }
    rt::String category() const override { return u""; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
};

class RecordingNavigate : public rt::Object, public game::module::navigate::INavigate {
    RT_CLASS(RecordingNavigate, rt::Object)
public:
    NoticeLog log;
    // Null as well: this chart has no such sprite to hand out.
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override { log->push_back("navigate.setBossDisappear"); }
    void appZoomInHandler() override { log->push_back("navigate.appZoomInHandler"); }
    void appZoomOutHandler() override { log->push_back("navigate.appZoomOutHandler"); }
    // This and the two calls below leave no trace in the log, so a test cannot tell from it
    // whether they happened.
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
};

class RecordingCorps : public rt::Object, public game::module::corps::ICorps {
    RT_CLASS(RecordingCorps, rt::Object)
public:
    NoticeLog log;
    // Set directly by a test, by setInner, or by the two enter calls. Only the enter calls are
    // logged: after enterInnerFort and then setInner(false), getInner gives false while the log
    // holds just "corps.enterInnerFort".
    bool inner = false;
    void addCorpsText(const rt::String& value) override { log->push_back("corps.addCorpsText:" + value.toUtf8()); }
    bool getInner() const override { return inner; }
    void setInner(bool value) override { inner = value; }
    void enterInnerFort() override {
        inner = true;
        log->push_back("corps.enterInnerFort");
    }
    void enterOutFort() override {
        inner = false;
        log->push_back("corps.enterOutFort");
    }
    void setFortImgVisible(bool value) override { log->push_back(std::string("corps.setFortImgVisible:") + (value ? "true" : "false")); }
};

// One of each, sharing one log.
struct NoticeViews {
    NoticeViews();
    // A reference to the live list, not a snapshot: it grows with later calls and is emptied by
    // clear.
    const std::vector<std::string>& log() const { return *shared; }
    // Empties the shared vector in place. Pointing shared at a new vector instead would leave the
    // parts writing to the old one.
    void clear() { shared->clear(); }

    // Copies of this struct share the log and the parts, since the members are only references to
    // them.
    NoticeLog shared;
    rt::Ref<RecordingBossInfo> bossInfo;
    rt::Ref<RecordingPopular> popular;
    rt::Ref<RecordingHarbour> harbour;
    rt::Ref<RecordingNavigate> navigate;
    rt::Ref<RecordingCorps> corps;
};

}  // namespace testsupport
