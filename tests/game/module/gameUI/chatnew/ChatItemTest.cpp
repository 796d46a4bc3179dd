// The chat line built from its record: the body cut out of the world and guild prefix, the
// emoticon pictures at their places in the text without codes, the channel tag and the name
// heading, system lines, the app build's line count, and shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

using game::module::gameUI::chatnew::ChatItem;

namespace {

// Builds chat lines from small records and checks what each line derives from them: body text,
// picture positions, channel tag, name heading, share ids and heights. The fixture sets the
// layout, the texts and the player's own role first, because a line draws its sizes, wording and
// own-name handling from them. Expected bodies end with the line's own timeString, so the
// comparisons don't depend on the clock. A test that needs the app build or another layout
// switches to it before making its line.
const char16_t* kLayout = uR"(<GameUI><chatNew><chatItem nameDistance="2" nameColor="0xffffff" inity="1" initHeight="4">
  <body siz="12" height="18" width="300" leading="0" stroke="0"/>
  <systemColor color="0xffff00"/><mapColor color="0x00ff00"/><GMColor color="0xff0000"/>
  <config channelColor1="0xffffff" channelColor2="0x00ffcc" channelColor4="0xff66ff" bodyDistance="3"/>
</chatItem></chatNew></GameUI>)";

class ChatItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSwf("GameUIView.swf");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(kLayout);
        // The first text wraps the time: the leading blank and bracket, an eight-character time
        // and the closing bracket make the 11 characters checked below. The other placeholders are
        // filled with names or share fields, so the expected strings in the tests follow from this
        // table.
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200871", " [{0}]"}, {"200837", "System"}, {"200853", "World"}, {"200833", "Guild"},
                 {"200834", "Private"}, {"200835", "To {0}"}, {"200836", "From {0}"}, {"200896", " is online"},
                 {"200850", "{0} fought {1}"}, {"200878", "ship {0}"}, {"200831", "Notice"}, {"200800", "Other"}})
            setText(id, text);
        // The nickname decides which lines count as the player's own: records named "me" get a
        // plain name heading, those named "bob" a linked one.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"me";
        role->uid = u"u1";
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
    static rt::Value record(std::initializer_list<std::pair<rt::String, rt::Value>> members) {
        return rt::Value(rt::make<rt::DynObject>(members));
    }
    // The body's text leaves out the picture placeholders but includes the time, so callers append
    // timeString to what they expect.
    static std::string text(const rt::Ref<ChatItem>& line) { return line->mBody->text().toUtf8(); }
    // Gives each picture as source@index, parted by blanks, such as "eip3@3 eip12@11". The index
    // counts the placeholders before it as one character each, so it can be larger than the offset
    // in the plain text.
    static std::string pictures(const rt::Ref<ChatItem>& line) {
        std::string out;
        for (const auto& p : line->mBody->sprites())
            out += (out.empty() ? "" : " ") + p.src.toUtf8() + "@" + std::to_string(p.index);
        return out;
    }
};

TEST_F(ChatItemTest, BodiesPrefixesAndPictures) {
    struct Case {
        const char* what;
        int channel;
        const char16_t* body;
        bool isApp;
        std::string text;      // before the time text
        std::string pictures;  // "at end" stands for the length of text + time
        std::uint32_t tag;
    };
    // In the first case "hi " fills indexes 0 to 2 and the first picture takes 3. The seven
    // characters of " there " fill 4 to 10, which puts the second picture at 11. In the prefix
    // cases just the leading tag and the app marker are cut off; later bars belong to the message.
    const std::vector<Case> cases = {
        {"codes between words", 3, u"hi /:03 there /:12", false, "hi  there ", "eip3@3 eip12@11", 0},
        {"two digits read as a number", 3, u"/:07", false, "", "eip7@0", 0},
        {"a code without a picture is removed", 3, u"a/:77b", false, "ab", "eip77@1", 0},
        {"world prefix", 1, u"5|hello", false, "hello", "", 5},
        {"app marker after the tag", 1, u"5|/:99|hello", false, "hello", "eip99@end", 5},
        {"typed bars are kept", 1, u"5|a|b", false, "a|b", "", 5},
        {"typed bars after the app marker", 2, u"7|/:99|x|y|z", false, "x|y|z", "eip99@end", 7},
        {"a line for the app view ends with 98", 3, u"hey /:02", true, "hey ", "eip2@4 eip98@end", 0},
        {"a text without a prefix", 1, u"plain", false, "plain", "", 0},
        {"a bad tag", 1, u"x|hi", false, "hi", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = rt::make<ChatItem>(record({{u"channel", c.channel}, {u"body", c.body}, {u"name", u"bob"}}), c.isApp);
        ASSERT_TRUE(line->checkItem());
        EXPECT_EQ(text(line), c.text + line->timeString.toUtf8());
        std::string expected = c.pictures;
        // The time text sits between the message and the closing picture, so that index is known
        // only once the line is built. It is the last one in the content, hence contentLength() -
        // 1. One replacement is enough because no case has more than one "end".
        const auto at = expected.find("end");
        if (at != std::string::npos) expected.replace(at, 3, std::to_string(line->mBody->contentLength() - 1));  // the last placeholder
        EXPECT_EQ(pictures(line), expected);
        EXPECT_EQ(line->tag_id, c.tag);
        // The eip99 marker in the body decides this, not the constructor's flag: the case built
        // with the flag set ends with eip98 and still expects false.
        EXPECT_EQ(line->isFromApp(), c.pictures.find("eip99") != std::string::npos);
    }
}

TEST_F(ChatItemTest, TheTimeIsKeptInTheDataCopy) {
    auto first = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", u"0|hi"}, {u"name", u"bob"}}));
    EXPECT_EQ(first->timeString.toUtf8().substr(0, 2), " [");
    EXPECT_EQ(first->timeString.length(), 11u);
    // The clock moves on between the two lines, so a time made afresh for the second could differ
    // from the first. Equal strings show that the stamp was read back from the first line's data.
    advance(5000);
    auto again = rt::make<ChatItem>(first->data);
    EXPECT_EQ(again->timeString, first->timeString);
    EXPECT_EQ(text(again), text(first));
}

TEST_F(ChatItemTest, TagsNamesAndSystemLines) {
    struct Case {
        const char* what;
        rt::Value record;
        std::uint32_t channel;
        std::string nickname, tag, nameText;
        bool nameLink;
    };
    // A private line names the other side: the recipient when "mine" is set, otherwise the sender,
    // while nickname stays the sender's. The text "null" as a name turns a world record into a
    // system line on channel 0. An unknown channel keeps its number but takes the fallback text
    // for both nickname and tag, with no heading.
    const std::vector<Case> cases = {
        {"own private line", record({{u"channel", 4}, {u"body", u"hi"}, {u"name", u"me"}, {u"to", u"ann"}, {u"mine", true}}),
         4, "me", "Private", "To ann:", false},
        {"received private line", record({{u"channel", 4}, {u"body", u"hi"}, {u"name", u"bob"}, {u"to", u"me"}}), 4, "bob",
         "Private", "From bob:", true},
        {"own world line", record({{u"channel", 1}, {u"body", u"0|hi"}, {u"name", u"me"}}), 1, "me", "World", "me:", false},
        {"other's guild line", record({{u"channel", 2}, {u"body", u"0|hi"}, {u"name", u"bob"}}), 2, "bob", "Guild", "bob:",
         true},
        {"name null on the world channel", record({{u"channel", 1}, {u"body", u"hi"}, {u"name", u"null"}}), 0, "System",
         "System", "", false},
        {"no name, a notice", record({{u"channel", 0}, {u"body", u"hi"}, {u"tip", u"NOTIFY"}}), 0, "System", "Notice", "",
         false},
        {"unknown channel", record({{u"channel", 9}, {u"body", u"hi"}, {u"name", u"bob"}}), 9, "Other", "Other", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = rt::make<ChatItem>(c.record);
        EXPECT_EQ(line->channel, c.channel);
        EXPECT_EQ(line->nickname.toUtf8(), c.nickname);
        EXPECT_EQ(line->mChannel->text().toUtf8(), c.tag);
        EXPECT_EQ(line->mName->text().toUtf8(), c.nameText);
        // The name is a link only where there is another player to act on; own lines and system
        // lines have none.
        EXPECT_EQ(line->mName->textfield()->htmlText().contains(u"<A HREF"), c.nameLink);
    }
    auto own = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", u"0|hi"}, {u"name", u"me"}}));
    // Compared in lower case, so the way the markup writes its hex digits doesn't matter.
    EXPECT_TRUE(own->mName->textfield()->htmlText().toLowerCase().contains(u"66ffff"));
    auto other = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", u"0|hi"}, {u"name", u"bob"}}));
    EXPECT_FALSE(other->mName->textfield()->htmlText().toLowerCase().contains(u"66ffff"));
}

TEST_F(ChatItemTest, LoginLinesSharesAndEmptyBodies) {
    // The record has no name, so the "me" in the expected text can only come from the role set up
    // in the fixture.
    auto login = rt::make<ChatItem>(record({{u"channel", 0}, {u"body", u"CHAT_LOGIN_SUCCESS"}}));
    EXPECT_EQ(text(login), "me is online" + login->timeString.toUtf8());
    EXPECT_TRUE(login->mBody->textfield()->htmlText().toLowerCase().contains(u"66ffff"));

    // Once the "0|" tag is cut, the id runs from the @ to the next bar, giving r-1. The fields
    // after it fill the text in order: ann goes to {0} and bob to {1}.
    auto battle = rt::make<ChatItem>(
        record({{u"channel", 1}, {u"body", u"0|BATTLE00BATTLE_SHARE@r-1|ann|bob"}, {u"name", u"bob"}}));
    EXPECT_EQ(battle->battle_id.toUtf8(), "r-1");
    EXPECT_EQ(text(battle), "ann fought bob" + battle->timeString.toUtf8());
    // Tag, app marker and share stand in one body and are peeled off in that order. The text has a
    // single placeholder, so Brig is used and the trailing 2 doesn't show.
    auto ship = rt::make<ChatItem>(
        record({{u"channel", 2}, {u"body", u"3|/:99|DISPLAY0DISPLAY_SHIP@s9|Brig|2"}, {u"name", u"bob"}}));
    EXPECT_EQ(ship->ship_id.toUtf8(), "s9");
    EXPECT_EQ(text(ship), "ship Brig" + ship->timeString.toUtf8());
    // The marker is the only picture and stands last, so its index equals the length of the text
    // without placeholders.
    EXPECT_EQ(pictures(ship), "eip99@" + std::to_string(ship->mBody->text().length()));
    // An unknown share kind isn't an error: the body stays as typed, with only the channel tag
    // removed.
    auto unknown = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", u"0|DISPLAY0NOPE@1|x"}, {u"name", u"bob"}}));
    EXPECT_EQ(text(unknown), "DISPLAY0NOPE@1|x" + unknown->timeString.toUtf8());

    // A default value, an empty string and a null all have to be refused by checkItem(), though
    // the line itself is still constructed.
    for (const rt::Value& body : {rt::Value(), rt::Value(u""), rt::Value(rt::null)}) {
        auto empty = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", body}, {u"name", u"bob"}}));
        EXPECT_FALSE(empty->checkItem());
    }
}

// A web line's body is as high as its fitted field, its gutters round the text: a wrapped
// message shows its last line whole, and the line is as high as its body (the next line stands
// under it); a one-line message keeps the layout's line height.
TEST_F(ChatItemTest, AWrappedWebLineShowsItsLastLineWhole) {
    struct Case {
        const char* what;
        const char16_t* body;
        bool wraps;
    };
    for (const Case& c : {Case{"one line", u"0|Fair winds", false},
                          Case{"wrapped", u"0|Welcome aboard, captain! Fair winds and a full hold on every voyage, [all] of them", true}}) {
        SCOPED_TRACE(c.what);
        auto line = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", c.body}, {u"name", u"bob"}}));
        const auto field = line->mBody->textfield();
        const rt::TextLayout& l = field->layout();
        // Checked first, because the measurements below mean little if the sample text doesn't
        // wrap as its case says.
        ASSERT_EQ(l.lines.size() > 1, c.wraps);
        const rt::TextLine& last = l.lines.back();
        EXPECT_LE(last.y + last.ascent + last.descent, field->height()) << "the last line's bottom inside the body's box";
        // The layout's body height of 18 is the minimum. Above it the height is the text plus a
        // gutter at top and bottom, with the cast dropping any fraction.
        EXPECT_EQ(line->itemHeight, std::max(18, static_cast<std::int32_t>(field->textHeight() + 2 * rt::textmetrics::kGutter)));
        EXPECT_EQ(field->height(), line->itemHeight);
    }
}

// The app build's full chat view stacks its lines by rows of 30 px: a line takes the body's text
// lines as laid out, or the rows down to where its last text line ends where those are more. One
// text line keeps the layout's place, more stand at the app's place for several lines (6), a body
// of two lines 1 px higher: its last line ends in the second row, the gutter under it would
// reach 1 px past it (and take a blank third row). The body's box holds its text with its gutters
// within the line's rows.
TEST_F(ChatItemTest, TheAppBuildCountsTheRowsDownToTheBodysLastLine) {
    app();
    struct Case {
        int words, lines;
        std::uint32_t rows;
        double bodyY;
    };
    for (const Case& c : {Case{3, 1, 1, 0}, Case{20, 2, 2, 5}, Case{35, 3, 3, 6}, Case{110, 7, 7, 6}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " text lines");
        // Single blanks between equal words let the text wrap at any word, so the word count alone
        // sets the number of lines.
        std::u16string body = u"word";
        for (int i = 1; i < c.words; ++i) body += u" word";
        auto line = rt::make<ChatItem>(record({{u"channel", 3}, {u"body", rt::String(body)}, {u"name", u"bob"}}), true);
        const auto field = line->mBody->textfield();
        // An assertion rather than an expectation: the rows and the offset in the table hold only
        // for this number of lines.
        ASSERT_EQ(field->numLines(), c.lines);
        EXPECT_EQ(line->appChatItemLine(), c.rows);
        EXPECT_EQ(line->mBody->y(), c.bodyY);
        EXPECT_EQ(line->mChannel->y(), c.bodyY) << "the tag on the body's first line";
        // The last visible line being the last line of all means that nothing is scrolled out of
        // the field.
        EXPECT_EQ(field->bottomScrollV(), c.lines) << "the body's last line shows";
        EXPECT_GE(field->height(), field->textHeight() + 2 * rt::textmetrics::kGutter) << "the body's box holds its text";
        // Measured in the line's own coordinates, so it takes in the children's offsets too: a
        // body of two lines must end within 60 px.
        EXPECT_LE(line->getBounds(line.get()).bottom(), ChatItem::APP_ROW_HEIGHT * c.rows) << "the line within its rows";
    }
    web();
    auto line = rt::make<ChatItem>(record({{u"channel", 3}, {u"body", u"word"}, {u"name", u"bob"}}), true);
    EXPECT_EQ(line->appChatItemLine(), 1u);
}

}  // namespace

namespace {

TEST_F(ChatItemTest, EveryFieldHasTheLayoutsOutlineAndTheLayoutsTextsAreMade) {
    // Replaces the fixture's layout before the line is made. This one has a stroke colour and an
    // extra text field but no colour or config elements, so the line also has to be built without
    // those.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><chatNew><chatItem nameDistance="2" nameColor="0xffffff" inity="1" initHeight="4">)"
        uR"(<body siz="12" height="18" width="300" leading="0" stroke="0x123456"/>)"
        uR"(<text name="mark" property='{"x": 7, "name": "mark"}'/></chatItem></chatNew></GameUI>)");
    auto line = rt::make<ChatItem>(record({{u"channel", 1}, {u"body", u"0|hi"}, {u"name", u"bob"}}));
    for (const auto& [name, field] : {std::pair{"mBody", line->mBody}, std::pair{"mChannel", line->mChannel},
                                      std::pair{"mName", line->mName}}) {
        const auto filters = field->textfield()->filters();
        // Exactly one filter, so the outline is neither absent nor added twice, and reading item 0
        // below is valid.
        ASSERT_TRUE(filters && filters->length() == 1) << name;
        const auto glow = filters->items()[0].as<rt::GlowFilter>();
        ASSERT_TRUE(glow) << name;
        EXPECT_EQ(glow->color, 0x123456u) << name;
    }
    const auto mark = line->getChildByName(u"mark");
    ASSERT_TRUE(mark) << "the layout's text field";
    EXPECT_EQ(mark->x(), 7);
}

}  // namespace
