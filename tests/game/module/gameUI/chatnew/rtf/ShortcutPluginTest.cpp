// The input's shortcuts, typed through the input driver: each row types into an input field
// with the plug-in and reads what the field would send. The caret is checked by typing one more
// character after the edit: it must land right after the new emoticon.
#include "game/module/gameUI/chatnew/rtf/ShortcutPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace {

using game::module::gameUI::chatnew::rtf::RichTextField;
using game::module::gameUI::chatnew::rtf::ShortcutPlugin;

struct Action {
    enum Kind { Type, Backspace, Delete, Left, Home, Disable, Enable } kind;
    const char16_t* text = u"";
};

struct Row {
    const char* name;
    std::vector<ShortcutPlugin::Shortcut> shortcuts;
    std::vector<Action> actions;
    std::string sent;  // sendContent afterwards
    std::string text;  // the text without emoticons
};

class ShortcutPluginTest : public ::testing::TestWithParam<Row> {};

TEST_P(ShortcutPluginTest, Typing) {
    const Row& row = GetParam();
    auto stage = rt::Stage::getInstance();
    auto field = rt::make<RichTextField>();
    field->setName(u"input");
    field->textfield()->setType(u"input");
    field->setSize(400, 30);
    stage->addChild(field);
    auto plugin = rt::make<ShortcutPlugin>();
    plugin->addShortcut(row.shortcuts);
    field->addPlugin(plugin);
    auto& input = stage->input();
    input.clickOn(u"input.textfield");
    for (const Action& a : row.actions) {
        switch (a.kind) {
            case Action::Type: input.type(a.text); break;
            case Action::Backspace: input.key(rt::Keyboard::BACKSPACE); break;
            case Action::Delete: input.key(rt::Keyboard::DELETE); break;
            case Action::Left: input.key(rt::Keyboard::LEFT); break;
            case Action::Home: field->setCaretIndex(0); break;
            case Action::Disable: plugin->setEnabled(false); break;
            case Action::Enable: plugin->setEnabled(true); break;
        }
    }
    EXPECT_EQ(field->sendContent().toUtf8(), row.sent);
    EXPECT_EQ(field->text().toUtf8(), row.text);
}

const std::vector<ShortcutPlugin::Shortcut> kFaces = {{u"/:05", u"eip5"}, {u"/:12", u"eip12"}};
using A = Action;

INSTANTIATE_TEST_SUITE_P(
    Rows, ShortcutPluginTest,
    ::testing::Values(
        Row{"AtTheEndCaretAfterIt", kFaces, {{A::Type, u"ab/:05"}, {A::Type, u"c"}}, "ab/:05c", "abc"},
        Row{"InTheMiddleCaretAfterIt", kFaces,
            {{A::Type, u"abcd"}, {A::Left}, {A::Left}, {A::Type, u"/:12"}, {A::Type, u"x"}}, "ab/:12xcd", "abxcd"},
        // "/:0x5" with the "x" deleted: the code comes together by deleting only.
        Row{"BackspaceNeverConverts", kFaces, {{A::Type, u"/:0x5"}, {A::Left}, {A::Backspace}}, "/:05", "/:05"},
        Row{"CaretAtZeroConvertsNothing", kFaces,
            {{A::Disable}, {A::Type, u"x/:05"}, {A::Enable}, {A::Home}, {A::Delete}}, "/:05", "/:05"},
        Row{"AnEarlierCodeConvertsOnTheNextCharacter", kFaces,
            {{A::Disable}, {A::Type, u"/:05"}, {A::Enable}, {A::Type, u"z"}}, "/:05z", "z"},
        Row{"DisabledConvertsNothing", kFaces, {{A::Disable}, {A::Type, u"/:12 /:05"}}, "/:12 /:05", "/:12 /:05"},
        // Enabled again, the next character converts the earlier code, then the new one.
        Row{"EnabledAgainResumes", kFaces, {{A::Disable}, {A::Type, u"/:12 "}, {A::Enable}, {A::Type, u"/:05"}},
            "/:12 /:05", " "},
        // One typed "2" ends both entries: the first in the list wins.
        Row{"OverlappingEntriesInListOrder", {{u"/:12", u"eip12"}, {u"2", u"eip2"}}, {{A::Type, u"/:12"}}, "/:12", ""},
        Row{"OverlappingEntriesTheOtherOrder", {{u"2", u"eip2"}, {u"/:12", u"eip12"}}, {{A::Type, u"/:12"}},
            "/:1/:02", "/:1"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
