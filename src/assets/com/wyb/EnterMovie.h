#pragma once
// com.wyb.EnterMovie: the launcher's enter movie. Its 60th frame stops the clip and dispatches
// one plain, non-bubbling "PLAY_COMPLETE" on it; the rest (the four title logos logojp,
// logozh_cn, logoen, logozh_tw) is the catalogue's.
#include "assets/SymbolMovieClip.h"

namespace assets::com::wyb {

class EnterMovie : public SymbolMovieClip {
public:
    static constexpr const char16_t* PLAY_COMPLETE = u"PLAY_COMPLETE";

    explicit EnterMovie(std::shared_ptr<const SymbolClass> symbol);

private:
    void frame60();
};

}  // namespace assets::com::wyb
