#pragma once
// One line of the chat window. So far its link keys (what a clicked link in a line hands back)
// and the share kinds of shared battles, items, partners, ships and blessings; the line itself
// comes with the chat window.
#include <array>
#include <string_view>

namespace game::module::gameUI::chatnew {

class ChatItem {
public:
    ChatItem() = delete;

    static constexpr const char16_t* SHOW_INFORMATION = u"showInformation";
    static constexpr const char16_t* SHOW_SHARE_BATTLE = u"showShareBattle";
    static constexpr const char16_t* SHOW_ROLE = u"showRole";
    static constexpr const char16_t* BATTLE_SHARE = u"BATTLE_SHARE";
    static constexpr const char16_t* DISPLAY_EQUIP = u"DISPLAY_EQUIP";
    static constexpr const char16_t* DISPLAY_PARTNER = u"DISPLAY_PARTNER";
    static constexpr const char16_t* DISPLAY_SHIP = u"DISPLAY_SHIP";
    static constexpr const char16_t* DISPLAY_BLESS = u"DISPLAY_BLESS";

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
};

}  // namespace game::module::gameUI::chatnew
