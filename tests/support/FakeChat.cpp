/*
 * Implements the recording chat window, notice buttons and marquee: the show and hide of the first
 * two write a line and flip a flag that isShow answers, leaving the sprite's own visible alone.
 */
#include "support/FakeChat.h"

#include "rt/TextField.h"

namespace testsupport {

RT_DEFINE_CLASS(FakeChat, "testsupport.FakeChat") { c.implements<game::module::gameUI::chatnew::IChat>(); }
RT_DEFINE_CLASS(FakeSystemNotify, "testsupport.FakeSystemNotify") {
    c.implements<game::module::gameUI::chatnew::notify::ISystemNotify>();
}

RT_DEFINE_CLASS(FakeTextGo, "testsupport.FakeTextGo") {
    c.implements<game::module::gameUI::chatnew::textGo::ITextGo>();
}

FakeChat::FakeChat() {
    // Makes a named text field and adds it as a child, so callers find it by name while the member
    // keeps a typed reference to the same object.
    auto text = [this](const char16_t* name) {
        auto field = rt::make<rt::TextField>();
        field->setName(name);
        addChild(field);
        return field;
    };
    timeText = text(u"appSevicetimetext");
    announcementText = text(u"announcement");
    inforText = text(u"seviceInforTxt");
}

void FakeChat::show() {
    calls.push_back("show");
    showing = true;
}
void FakeChat::hide() {
    calls.push_back("hide");
    showing = false;
}
rt::Ref<rt::DisplayObject> FakeChat::appSevicetimetext() const { return timeText; }
rt::Ref<rt::DisplayObject> FakeChat::announcement() const { return announcementText; }
// Moves the line without recording it; a test checks the field's y instead.
void FakeChat::placeAnnouncement(double y) { announcementText->setY(y); }

void FakeSystemNotify::hide() {
    calls.push_back("hide");
    showing = false;
}
void FakeSystemNotify::show() {
    calls.push_back("show");
    showing = true;
}
// The parts are joined by bars, as in "displayButton:a|b|3|c"; a bar within a text is not escaped.
void FakeSystemNotify::displayButton(const rt::String& category, const rt::String& tip, std::int32_t id,
                                     const rt::String& notifyString) {
    calls.push_back("displayButton:" + category.toUtf8() + "|" + tip.toUtf8() + "|" + std::to_string(id) + "|" +
                    notifyString.toUtf8());
}

}  // namespace testsupport
