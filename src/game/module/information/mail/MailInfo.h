#pragma once
// The panel of one mail. So far the one panel the mail reading opens (show, keeping the mail
// shown) and its accept button, which the friendship replies switch off; its view comes with the
// mail reading panel.
//
//   if (auto panel = MailInfo::existing()) panel->accept->enabled(false);
#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::components {
class Button;
}
namespace game::vo::information::mail {
class MailSimpleVO;
}

namespace game::module::information::mail {

class MailInfo : public game::display::GameSprite, public rt::Singleton<MailInfo> {
    RT_CLASS(MailInfo, game::display::GameSprite)
public:
    explicit MailInfo(Token);
    ~MailInfo() override;

    // Opens the one panel (made on first use) for the mail.
    static void show(const rt::Ref<vo::information::mail::MailSimpleVO>& mail);

    rt::Ref<components::Button> accept;
    // The mail shown last.
    const rt::Ref<vo::information::mail::MailSimpleVO>& mail() const { return _rVo; }

private:
    rt::Ref<vo::information::mail::MailSimpleVO> _rVo;
};

}  // namespace game::module::information::mail
