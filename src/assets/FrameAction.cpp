/*
 * Carries out one step of a symbol's script on a clip: run() switches on the kind and uses target
 * for the jumps or first and second for the mask. name() and describe() turn the same data into
 * text, which also serves as the basis of equality.
 */
#include "assets/FrameAction.h"

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/utils/Log.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"

namespace assets {

using rt::String;

String FrameAction::name() const {
    switch (kind) {
        case Kind::Stop: return u"stop";
        case Kind::Play: return u"play";
        case Kind::GotoAndPlay: return u"gotoAndPlay";
        case Kind::GotoAndStop: return u"gotoAndStop";
        case Kind::Empty: return u"empty";
        case Kind::OneShotEnd: return u"oneShotEnd";
        case Kind::GuardedOneShotEnd: return u"guardedOneShotEnd";
        case Kind::Mask: return u"mask";
    }
    // Only for a kind outside the enumerators.
    return u"?";
}

// Equality compares this text, so a field that is not printed for a kind does not count: two stop
// actions are equal whatever their targets. Anything added here also changes what counts as equal.
String FrameAction::describe() const {
    switch (kind) {
        case Kind::GotoAndPlay:
        case Kind::GotoAndStop: return name() + u" " + rt::toString(target);
        case Kind::Mask: return name() + u" " + first + u" " + second;
        default: return name();
    }
}

void FrameAction::run(rt::MovieClip& clip, const SymbolClass& symbol) const {
    // insert reports true only for a new name, so a looping clip logs each missing child once per
    // symbol instead of on every pass.
    auto missing = [&](const String& child) {
        if (symbol.reportedMissing.insert(child).second)
            game::utils::Log::print(u"SymbolRegistry", symbol.def.name, u"has no child", child,
                                    u"on this frame: its step is skipped");
    };
    switch (kind) {
        case Kind::Stop: clip.stop(); break;
        case Kind::Play: clip.play(); break;
        case Kind::GotoAndPlay: clip.gotoAndPlay(target); break;
        case Kind::GotoAndStop: clip.gotoAndStop(target); break;
        case Kind::Empty: break;
        case Kind::OneShotEnd:
        case Kind::GuardedOneShotEnd:
            // Off the stage the clip stays with its parent. The stop below runs either way, so a
            // clip that someone still holds does not play on.
            if (clip.stage())
                if (rt::Ref<rt::DisplayObjectContainer> parent = clip.parent()) parent->removeChild(&clip);
            clip.stop();
            break;
        case Kind::Mask: {
            auto self = clip.self<rt::Object>();
            auto mask = Symbols::child<rt::DisplayObject>(self, first);
            auto masked = Symbols::child<rt::DisplayObject>(self, second);
            if (!mask || !masked) {
                // If both children are missing, only the first is reported.
                missing(!mask ? first : second);
                break;
            }
            // In the Flash display model, a mask works by its alpha, and not just its shape, when
            // both objects are cached as bitmaps.
            mask->setCacheAsBitmap(true);
            masked->setCacheAsBitmap(true);
            masked->setMask(mask);
            break;
        }
    }
}

}  // namespace assets
