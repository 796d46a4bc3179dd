// The chat window's buttons on the bundled layout and skin in the web build, each tapped where a
// player's finger lands on it: the emoticon button opens the palette and a face goes into the
// input, the clear button empties the lines, the problem-report and forum buttons open their
// pages, and the size button doubles the line area.
#include <gtest/gtest.h>

#include "../../BundledUiFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Navigate.h"
#include "support/TapPoint.h"

namespace {

using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::ChatUserOptionTipPanel;

class ChatButtonsTest : public BundledUiFixture {
protected:
    void SetUp() override {
        BundledUiFixture::SetUp();
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"me";
        game::model::MainModelLocator::getInstance()->main->role(role);
        game::common::CommonNew::service() = u"http://s1.example.com/";
        game::common::Config::getInstance()->forumUrl = u"http://forum.example.com/board";
        chat = ChatNew::getInstance();
        ui->gameUILayer->addChild(chat);
        chat->show();
    }
    void tap(const char16_t* button) {
        const auto part = chat->getChildByName(button);
        ASSERT_TRUE(part && part->visible()) << rt::String(button).toUtf8();
        testsupport::tapAt(input(), *part);
    }
    rt::Ref<ChatNew> chat;
};

TEST_F(ChatButtonsTest, EachButtonDoesItsWorkWhereAPlayerTapsIt) {
    tap(u"eipBtn");
    const auto palette = ChatUserOptionTipPanel::getInstance();
    ASSERT_TRUE(palette->isShow());
    ASSERT_TRUE(palette->_list && palette->_list->visible()) << "the emoticon palette";
    ASSERT_GT(palette->_list->numChildren(), 2);
    testsupport::tapAt(input(), *palette->_list->getChildAt(2));
    EXPECT_EQ(chat->input()->sendContent().toUtf8(), "/:03");

    auto msg = rt::make<rt::DynObject>();
    msg->set(u"sender", u"bob");
    msg->set(u"body", u"0|ahoy");
    msg->set(u"type", 1);
    msg->set(u"sid", u"s9");
    chat->addMsg(rt::Value(msg));
    ASSERT_EQ(chat->msgContainer()->numChildren(), 1);
    tap(u"chatSetBtn");
    EXPECT_EQ(chat->msgContainer()->numChildren(), 0) << "the lines cleared";

    struct Page {
        const char16_t* button;
        const char* url;
    };
    for (const auto& p : {Page{u"gmBtn", "http://s1.example.com/bug_report"},
                          Page{u"forumBtn", "http://forum.example.com/board"}}) {
        rt::Navigation::clearRecords();
        tap(p.button);
        ASSERT_EQ(rt::Navigation::records().size(), 1u) << rt::String(p.button).toUtf8();
        EXPECT_EQ(rt::Navigation::records()[0].url.toUtf8(), p.url);
    }

    const double lineArea = chat->getChildByName(u"mask")->height();
    tap(u"expandBtn");
    EXPECT_EQ(chat->getChildByName(u"mask")->height(), 2 * lineArea) << "double height";
}

}  // namespace
