#pragma once
// The miracle catalogue tab of the achievements window: so far what the window asks of it, the
// miracle it is to show and where its report button is (none yet); its catalogue comes with its
// feature.
#include <cstdint>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::vo::information::finding {
class FindingCatalogVO;
}

namespace game::module::achievement::finding {

class FindingTab : public display::GameSprite {
    RT_CLASS(FindingTab, display::GameSprite)
public:
    // The catalogue of the category radio last chosen (shared by every tab), or null.
    static rt::Ref<vo::information::finding::FindingCatalogVO> selectRadio;

    FindingTab();
    ~FindingTab() override;

    // The stage point of the report button, or null.
    rt::Ref<rt::Point> getReportBtn();
    void miracle_id(std::uint32_t id) { _miracleId = id; }
    std::uint32_t miracle_id() const { return _miracleId; }

private:
    std::uint32_t _miracleId = 0;
};

}  // namespace game::module::achievement::finding
