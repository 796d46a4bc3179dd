#pragma once
// The spirit card divination board. So far the members the divination replies call, and
// show recording its calls; the board comes with the divination. instance() stays null until
// the board is first shown, so until then the divination replies reach no board.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}
namespace game::vo::main {
class RoleVO;
}

namespace game::module::fleet::spirit {

class ChangeCardSprite;

class DivinationPanel : public rt::Object {
    RT_CLASS(DivinationPanel, rt::Object)
public:
    DivinationPanel();
    ~DivinationPanel() override;

    // The board, null while it has never been shown.
    static const rt::Ref<DivinationPanel>& instance();
    static void show();
    // How often show was called (the board is not built yet).
    static int shown();

    bool is_allow_change_card = false;
    bool is_allow_take_card = false;
    rt::Ref<vo::main::RoleVO> role;
    rt::Ref<utils::HashMap> cardData;
    rt::Ref<utils::HashMap> newCardData;

    void setMilitary(double value);
    void setCardList(const rt::Ref<utils::HashMap>& list);
    void startOpenPanel();
    void initPerfect();
    void startMovie();
    void showSelectCardMovie();
    void showSelectFlyCardMovie();
    void showTakeCardMovie(const rt::Ref<utils::HashMap>& list);
    const rt::Ref<ChangeCardSprite>& changeCard() const { return _changeCard; }

private:
    rt::Ref<ChangeCardSprite> _changeCard;
};

}  // namespace game::module::fleet::spirit
