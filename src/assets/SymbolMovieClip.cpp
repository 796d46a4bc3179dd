#include "assets/SymbolMovieClip.h"

#include "assets/StubArt.h"
#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/utils/Log.h"
#include "rt/Function.h"

namespace assets {

RT_DEFINE_CLASS(SymbolMovieClip, "assets.SymbolMovieClip") {}
const rt::ClassInfo& SymbolMovieClip::classInfo() const { return symbol_->info; }

SymbolMovieClip::SymbolMovieClip(std::shared_ptr<const SymbolClass> symbol) : symbol_(std::move(symbol)) {
    const SymbolDef& def = symbol_->def;
    // A declared child is a field: null while it is not on the timeline.
    for (const ChildDef& c : def.children)
        if (!c.art) dynamicMembers()->set(c.name, rt::null);
    setTimeline(StubArt::timelineOf(std::shared_ptr<const SymbolDef>(symbol_, &def)));
    StubArt::paint(graphicsRef(), def.bounds);
    // One pass, in ascending frame order, at frame - 1. An empty script is left out: the
    // timeline behaves as without one.
    for (const auto& [frame, action] : def.scripts)
        if (action.kind != FrameAction::Kind::Empty)
            addFrameScript(frame - 1, [this, &action = action] { action.run(*this, *symbol_); });
}

rt::Ref<SymbolMovieClip> SymbolMovieClip::make(const std::shared_ptr<const SymbolClass>& symbol) {
    auto clip = rt::make<SymbolMovieClip>(symbol);
    // Methods hold the instance weakly: a method kept elsewhere does not keep it alive.
    std::weak_ptr<rt::Object> weak = clip.shared();
    for (const SymbolMethod& m : symbol->def.methods) {
        const SymbolMethod* method = &m;
        clip->dynamicMembers()->set(m.name, rt::makeFunction([weak, method, symbol](const std::vector<rt::Value>&) {
            auto self = rt::Ref<SymbolMovieClip>(std::dynamic_pointer_cast<SymbolMovieClip>(weak.lock()));
            if (!self) return;
            for (const MethodStep& step : method->steps) {
                auto target = rt::as<rt::MovieClip>(Symbols::findChild(self, step.child));
                if (!target) {
                    if (symbol->reportedMissing.insert(step.child).second)
                        game::utils::Log::print(u"SymbolRegistry", symbol->def.name, u"has no clip", step.child,
                                                u"on this frame: its step of", method->name, u"is skipped");
                    continue;
                }
                step.action.run(*target, *symbol);
            }
        }));
    }
    return clip;
}

}  // namespace assets
