#pragma once
// A row of the champion window's histories (a KuafuRankVo). In the glory history (isGuess false)
// it shows the placing label ("3400032": first, second, third for 3 and 4, fourth for 5 to 8,
// fifth for 9 to 16, nothing beyond), the name as a link followed by the server's title before
// its first ":" in brackets, and the force; in the guess history (isGuess true) the placing
// number, the bare name as a link and the server. Rows alternate bg2 (the first, index 0) and
// bg1. Names and server titles are escaped before they go into the markup; the link has no
// action of its own.
//
// Layout: Kuafu.xml "kuafuRankItem" (bg1, bg2, rankNumText, servername; userName by property).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"

namespace game::module::kuafushop {

class KuafuRankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(KuafuRankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    KuafuRankItem();

    // How every row draws: the guess tab's startup sets it, the glory tab's clears it.
    static bool& isGuess();
    // The placing label of a glory rank ("" outside 1 to 16).
    static rt::String getRankStr(std::int32_t rank);
    // The part of a server's title before its first ":" (all of it without one).
    static rt::String serverTitle(const rt::String& server);

    rt::Ref<rt::DisplayObject> bg1, bg2;
    rt::Ref<display::GameTextField> rankNumText, servername;
    rt::Ref<components::TextLink> userName;
    const rt::Ref<vo::kuafu::KuafuRankVo>& kuafuRankVo() const { return _kuafuRankVo; }

protected:
    void dataChanged() override;

private:
    rt::Ref<vo::kuafu::KuafuRankVo> _kuafuRankVo;
};

}  // namespace game::module::kuafushop
