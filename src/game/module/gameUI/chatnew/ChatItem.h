#pragma once
// One line of the chat window: the channel tag (mChannel), the sender's name or a private
// heading (mName) and the body with its emoticon pictures, share texts and time (mBody), each a
// rich text field. Everything a line shows is decided once, by the constructor, from one chat line
// record {channel, body, name, to, mine, sid, tip, isBroadCast, timeString, ...}; afterwards the
// line only reacts to clicks and gives its ids and data to the chat window.
//
// Text. The record's body and name are HTML-safe already: the window's intake escapes every
// text a player wrote (ChatNew::addMsg), and lines the client posts itself carry its own markup.
// The line composes its markup (tag link, name link and colour, share texts, the time) around
// them and makes links from nothing a player typed.
//
// World and guild bodies come as "tag|text", or "tag|/:99|text" from the app build; checkTag
// reads only that prefix and keeps the text after it verbatim ("|" included). A share code
// ("BATTLE00..." or "DISPLAY0...") is recognised at the start of that text.
//
// Emoticons: "/:" and two digits shows the picture "eip" + the number ("/:07" -> "eip7") at the
// code's place in the text without codes; "eip98" (lines built for the app view) and "eip99" (the
// app build's marker) go after the time. A code without a picture shows nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::module::gameUI::chatnew {

class ChatItem : public rt::Sprite {
    RT_CLASS(ChatItem, rt::Sprite)
public:
    static constexpr const char16_t* SHOW_SHARE_BATTLE = u"showShareBattle";
    static constexpr const char16_t* SHOW_LINK_GUIDE = u"showLinkGuide";
    static constexpr const char16_t* SHOW_EQUIPITEM = u"showEquipItem";
    static constexpr const char16_t* SHOW_PARTNER = u"showPartner";
    static constexpr const char16_t* SHOW_SHIP = u"showShip";
    static constexpr const char16_t* SHOW_ROLE = u"showRole";
    static constexpr const char16_t* SHOW_MIRACLE = u"showMiracle";
    static constexpr const char16_t* GOTO_HARBOR = u"gotoHarbor";
    static constexpr const char16_t* REFRESH_WEB = u"refreshWeb";
    static constexpr const char16_t* SHOW_INFORMATION = u"showInformation";
    static constexpr const char16_t* CHAT_LINK = u"chatLink";
    static constexpr const char16_t* SHOW_BATTLE = u"showBattle";
    static constexpr const char16_t* SHOW_TASK_GUIDE = u"showTaskGuide";
    static constexpr const char16_t* BATTLE_SHARE = u"BATTLE_SHARE";
    static constexpr const char16_t* DISPLAY_EQUIP = u"DISPLAY_EQUIP";
    static constexpr const char16_t* DISPLAY_PARTNER = u"DISPLAY_PARTNER";
    static constexpr const char16_t* DISPLAY_SHIP = u"DISPLAY_SHIP";
    static constexpr const char16_t* DISPLAY_BLESS = u"DISPLAY_BLESS";
    // The app build's marker (the emoticon code of 99) and the code that ends app-view lines.
    static constexpr const char16_t* APP_MARK = u"/:99";
    static constexpr const char16_t* APP_END = u"/:98";

    // The link keys the chat window acts on: a key is one of these alone or followed by "@"
    // and its parameters.
    static constexpr std::array<std::u16string_view, 3> LINK_KEYS{SHOW_INFORMATION, SHOW_SHARE_BATTLE, SHOW_ROLE};
    static bool isLinkKey(std::u16string_view key) {
        const auto at = key.find(u'@');
        const auto head = key.substr(0, at);
        for (auto k : LINK_KEYS)
            if (head == k) return true;
        return false;
    }

    // The whole line from the record: isApp selects the app view's sizes and the closing
    // "eip98"; isNewLine false keeps the body on one unbroken line (its line breaks shown as
    // spaces).
    explicit ChatItem(const rt::Value& msg, bool isApp = false, bool isNewLine = true);

    // The body has a text (a line without one is dropped by the window).
    bool checkItem() const;
    // The tip flag a line built from the record carries: its "tip" when it names no sender
    // (a name null or "null"), else none (null).
    static rt::String tipFlagOf(const rt::DynObject& record);
    // The message came from the app build (its prefix carried the app marker).
    bool isFromApp() const;
    // The rows the line takes in the app build's full chat view, APP_ROW_HEIGHT each (at least
    // 1): the text lines the runtime lays out in the body, or the rows down to where its last
    // text line ends, from where the body stands, where those are more; 1 in the web build. The
    // body's box, its gutters included, ends within them.
    std::uint32_t appChatItemLine() const;
    // The full chat view's row: a line stands appChatItemLine() rows below the line above it.
    static constexpr double APP_ROW_HEIGHT = 30;
    // Where the app build places a line's body (its x in the line).
    static double appBodyX();
    // A battle share text ("BATTLE_SHARE@id|left|right") into obj.
    void initBattle(const rt::String& value, rt::DynObject* obj = nullptr);

    // The text holds an emoticon code ("/:" and two digits).
    static bool isHasEip(const rt::String& value);
    // The codes of a text, each with its picture name and its place in the text without codes.
    struct Face {
        rt::String src;
        std::int32_t index;
    };
    static std::vector<Face> faces(const rt::String& value, rt::String* stripped = nullptr);

    rt::Ref<rtf::RichTextField> mChannel, mName, mBody;
    std::uint32_t channel = 0;
    bool chatItemAlpha = true;
    rt::String user_id, nickname, toName;
    bool isSelf = false;
    rt::String battle_id, equip_id, bless_id;
    std::int32_t itemHeight = 0;
    rt::String tipFlag, timeString, partner_id, ship_id;
    // Shared objects fetched for a link click (set by the window).
    rt::Ref<rt::Object> partnerSimpleVO, equipmentRoleSimpleVO, blessVO, shipSimpleVO;
    std::uint32_t tag_id = 0;
    // The record as received plus its timeString: a line built from it shows the same time.
    rt::Value data;
    bool isBroadCast = false;

private:
    void setBodyFormat();
    void specialEvent();
    void addTimeString();
    void checkFaces(const rt::String& value);
    std::int32_t spriteLine() const;
    // The body's markup as the field takes it: on one line for a line kept on one line.
    rt::String shown(const rt::String& html) const;
    void checkTag();
    void initDisplay(const rt::String& value, rt::DynObject* obj);
    rt::String getChanelName(std::int32_t id, const rt::String& name, const rt::String& to, bool self);
    rt::String getNameByChannelAndName(std::int32_t id, const rt::String& name, const rt::String& to, bool self);
    rt::String getTagString() const;
    bool checkSelf() const;
    std::uint32_t getColor(std::int32_t id) const;
    rt::Ref<rt::TextFormat> format(std::uint32_t color) const;
    rt::String lang(const char16_t* id) const;
    void channelClickHandler();
    void chatItemClickHandler();

    rt::Ref<rt::XML> _config;
    rt::Ref<rt::DynObject> _obj;
    std::uint32_t _size = 12, _aheight = 18, _bwidth = 300, _leading = 0;
    std::int32_t _indent = 0;
    rt::String _bodyHtml;
    // Built with isNewLine false: the body stays on one line, its line breaks as spaces.
    bool _oneLine = false;
};

}  // namespace game::module::gameUI::chatnew
