/*
 * Draws one palette cell and turns a click on it into a picture in the chat input. The constructor
 * sets the cell's size and hover handlers, setData adds the picture and the click handler, and
 * clickHandler picks the field that addFace then edits. addFace either inserts the picture or
 * posts a refusal line to the chat, and both routes end in the selection event.
 */
#include "game/module/gameUI/chatnew/ChatEipItem.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/gameUI/chatnew/ChatEipSimpleVO.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/Initialization.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::chatnew {

using components::velmarComponents::events::ItemRendererEvent;

RT_DEFINE_CLASS(ChatEipItem, "game.module.gameUI.chatnew.ChatEipItem") { c.constructible(); }

ChatEipItem::ChatEipItem() {
    setItemWidth(30);
    setItemHeight(30);
    setButtonMode(true);
    _listeners.add(*this, rt::MouseEvent::MOUSE_OVER, this, u"mouseOverHandler", [this](rt::Event&) { mouseOverHandler(); });
    _listeners.add(*this, rt::MouseEvent::MOUSE_OUT, this, u"mouseOutHandler", [this](rt::Event&) { mouseOutHandler(); });
}

void ChatEipItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Any value that is not a ChatEipSimpleVO adds neither a picture nor a click handler, though
    // the base class has already received it.
    const auto face = value.as<ChatEipSimpleVO>();
    if (!face) return;
    if (auto picture = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(face->name))) {
        picture->setName(face->name);
        addChild(picture);
    }
    _listeners.add(*this, rt::MouseEvent::CLICK, this, u"clickHandler", [this](rt::Event&) { clickHandler(); });
}

void ChatEipItem::setSelected(bool value) { ItemRendererBase::setSelected(value); }

// Duration 0 makes this a jump, not a fade: alpha 1 shows the glow and 0 makes it transparent.
void ChatEipItem::glow(double alpha) {
    // The hover glow at medium quality.
    rt::tween::TweenMax::to(self<ChatEipItem>(), 0,
                            {{u"glowFilter", rt::Value(utils::glow::vars(utils::glow::HOVER_COLOR, alpha, 5, 3,
                                                                         rt::BitmapFilterQuality::MEDIUM))}});
}

void ChatEipItem::mouseOverHandler() { glow(1); }
void ChatEipItem::mouseOutHandler() { glow(0); }

void ChatEipItem::clickHandler() {
    // Without a chat the click ends here, so not even the selection event goes out.
    if (!ChatNew::exists()) return;
    auto chat = ChatNew::getInstance();
    const bool app = common::AppConfig::isApp();
    addFace(app ? chat->appInput() : chat->input(), app);
}

void ChatEipItem::addFace(const rt::Ref<rtf::RichTextField>& centent, bool isapp) {
    auto chat = ChatNew::exists() ? ChatNew::getInstance() : nullptr;
    // A missing chat or field skips both the insert and the refusal line, but the selection event
    // still follows.
    if (chat && centent) {
        // The pictures the input would send (those its exported document lists).
        if (chat->isIntoEip() && centent->numSprites() < 3) {
            // The name comes from the cell's zero-based index: index 4 inserts "eip5".
            const std::int32_t caret = centent->caretIndex();
            centent->insertSprite({rt::String(EIP) + rt::numberToString(index + 1)}, caret, true, false);
            // The caret stands before the new emoticon: it moves on, after it.
            if (centent->isSpriteAt(centent->caretIndex())) centent->setCaretIndex(centent->caretIndex() + 1);
            const auto input = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/input");
            // The lift is taken from a fixed base, so repeated inserts don't add up: inity 20 and
            // initHeight 5 give y 15 each time.
            const std::int32_t lift = input.integer(u"initHeight");
            if (isapp) centent->setY(common::AppConfig::APP_CHAT_USE_HEIGHT() - 33 - lift);
            else centent->setY(input.integer(u"inity") - lift);
        } else {
            auto line = rt::make<rt::DynObject>();
            line->set(u"channel", ChatManager::CHANNEL_ALL);
            const auto& config = common::CommonNew::config();
            line->set(u"body", config ? config->getLanguage(u"200845") : rt::String(u"200845"));
            // With a null name and no tip, ChatItem moves such a record to channel 0 and shows it
            // as a system line.
            line->set(u"name", rt::null);
            line->set(u"to", rt::null);
            line->set(u"mine", false);
            line->set(u"sid", rt::null);
            chat->ShowMsg(rt::Value(line));
        }
    }
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::gameUI::chatnew
