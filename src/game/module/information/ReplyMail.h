#pragma once
// The mail writing panel: so far the one panel the guild mail's confirmation closes. It keeps
// what each call was handed, in order, for the panel that comes with the mailbox.
//
//   if (auto panel = ReplyMail::existing()) panel->cancelHandler(nullptr);
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::module::information {

class ReplyMail : public game::display::GameSprite, public rt::Singleton<ReplyMail> {
    RT_CLASS(ReplyMail, game::display::GameSprite)
public:
    explicit ReplyMail(Token);
    ~ReplyMail() override;
    static rt::Ref<ReplyMail> instance() { return getInstance(); }

    // Closes the panel as its close button does (event may be null).
    void cancelHandler(rt::Event* event);

    // The calls so far, by name.
    std::vector<rt::String> handled;
};

}  // namespace game::module::information
