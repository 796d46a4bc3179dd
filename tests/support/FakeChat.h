#pragma once
// Recording stand-ins of the HUD's chat window and notice buttons for the tests of their
// callers: plain sprites that keep their shown state and record show and hide in calls.
//
//   auto chat = rt::make<testsupport::FakeChat>();   // shown at first
//   ... code under test calls chat->hide() through IChat ...
//   EXPECT_FALSE(chat->isShow());
//
// FakeChat holds the server time text "appSevicetimetext", the announcement line
// "announcement" and the server information text "seviceInforTxt" as named children, and the app
// chat layer appChatLayer (records "showAppChatMin"); addMsg and setPrivateChat are recorded
// ("addMsg", "setPrivateChat:name").
#include <string>
#include <vector>

#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "rt/Sprite.h"

namespace rt {
class TextField;
}

namespace testsupport {

class FakeChat : public rt::Sprite, public game::module::gameUI::chatnew::IChat {
    RT_CLASS(FakeChat, rt::Sprite)
public:
    FakeChat();
    bool showing = true;
    std::vector<std::string> calls;
    rt::Ref<rt::TextField> timeText, announcementText, inforText;
    rt::Ref<rt::Sprite> chatLayer = rt::make<rt::Sprite>();

    bool isShow() const override { return showing; }
    void show() override;
    void hide() override;
    rt::Ref<rt::DisplayObject> appSevicetimetext() const override;
    rt::Ref<rt::DisplayObject> announcement() const override;
    void placeAnnouncement(double y) override;
    rt::Ref<rt::Sprite> appChatLayer() const override { return chatLayer; }
    void showAppChatMin() override { calls.push_back("showAppChatMin"); }
    void addMsg(const rt::Value&) override { calls.push_back("addMsg"); }
    void setPrivateChat(const rt::String& name) override { calls.push_back("setPrivateChat:" + name.toUtf8()); }
    rt::Ref<game::module::gameUI::chatnew::ChatItem> currentChatItem() const override { return nullptr; }
    double appChatBarGlobalY() const override { return 0; }
};

// A sprite that is one of the HUD's views (a game sprite): the effect durations and flags fixed,
// alpha and visible its own, hideMovie its hide.
template <class View>
class SpriteView : public rt::Sprite, public View {
public:
    double hideEffDuration() const override { return 0.2; }
    void showEffDuration(double) override {}
    void isAutoRemove(bool) override {}
    double showEffDuration() const override { return 0.3; }
    bool isAutoRemove() const override { return true; }
    void hideEffDuration(double) override {}
    double alpha() const override { return rt::Sprite::alpha(); }
    void setAlpha(double value) override { rt::Sprite::setAlpha(value); }
    bool visible() const override { return rt::Sprite::visible(); }
    void setVisible(bool value) override { rt::Sprite::setVisible(value); }
    void hideMovie() override { this->hide(); }
};

class FakeSystemNotify : public SpriteView<game::module::gameUI::chatnew::notify::ISystemNotify> {
    RT_CLASS(FakeSystemNotify, rt::Sprite)
public:
    bool showing = true;
    std::vector<std::string> calls;

    void hide() override;
    void show() override;
    bool isShow() const override { return showing; }
    void displayButton(const rt::String& category, const rt::String& tip, std::int32_t id,
                       const rt::String& notifyString) override;
    void taskComplete() override { calls.push_back("taskComplete"); }
    void removeCDCategory() override { calls.push_back("removeCDCategory"); }
};

// The HUD's marquee: keeps every text handed to it, in order.
class FakeTextGo : public SpriteView<game::module::gameUI::chatnew::textGo::ITextGo> {
    RT_CLASS(FakeTextGo, rt::Sprite)
public:
    std::vector<std::string> texts;

    void hide() override { setVisible(false); }
    void show() override { setVisible(true); }
    bool isShow() const override { return rt::Sprite::visible(); }
    void addTextGo(const rt::String& value) override { texts.push_back(value.toUtf8()); }
};

}  // namespace testsupport
