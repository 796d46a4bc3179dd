#include "game/module/gameUI/chatnew/ChatEipItem.h"

#include "game/common/AppConfig.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew {

bool ChatEipItem::addFace(std::uint32_t n) {
    if (!ChatNew::exists() || n == 0 || n > 99) return false;
    auto chat = ChatNew::getInstance();
    const auto& input = common::AppConfig::isApp() && chat->appInput() ? chat->appInput() : chat->input();
    if (!chat->isIntoEip() || input->sprites().size() >= 3) return false;
    input->append(u"", {{rt::String(EIP) + rt::numberToString(n), 0}});  // at the end of the text
    if (common::AppConfig::isApp()) chat->appinputTextChange();
    else chat->inputTextChange();
    return true;
}

}  // namespace game::module::gameUI::chatnew
