#pragma once
// An emoticon of the chat: its picture class prefix (EIP, "eip" + number) and code prefix (CODE,
// "/:" + two digits). addFace puts one into the chat's input while the input may take another
// (ChatNew::isIntoEip, fewer than 3 faces); the chooser's cells call it.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::chatnew {

class ChatEipItem {
public:
    ChatEipItem() = delete;

    static constexpr const char16_t* EIP = u"eip";
    static constexpr const char16_t* CODE = u"/:";

    // Emoticon n at the end of the input (the app input in the app build); false when refused.
    static bool addFace(std::uint32_t n);
};

}  // namespace game::module::gameUI::chatnew
