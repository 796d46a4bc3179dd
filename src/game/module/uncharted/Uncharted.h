#pragma once
// The uncharted-waters exploration scene: so far the module its opener loads and shows, keeping what it is
// handed, its button bar (btnScence) and the move clip's plays (PlayMoveClip, moveClipPlays()); its
// views come with its feature.
//
//   auto m = Uncharted::instance();   // made on first access, kept for the run

#include <cstddef>

#include "game/module/Module.h"
#include "game/module/uncharted/IUncharted.h"
#include "rt/Singleton.h"

namespace game::module::uncharted {

class UnchartedBtnScene;

class Uncharted : public Module, public IUncharted, public rt::Singleton<Uncharted> {
    RT_CLASS(Uncharted, Module)
public:
    explicit Uncharted(Token);
    ~Uncharted() override;
    static rt::Ref<Uncharted> instance() { return getInstance(); }

    // Plays the exploration's move clip.
    void PlayMoveClip() { ++_moveClipPlays; }
    std::size_t moveClipPlays() const { return _moveClipPlays; }

    void ClearUncharted() override { setMouseChildren(true); }

    const rt::Ref<UnchartedBtnScene> btnScence;

private:
    std::size_t _moveClipPlays = 0;
};

}  // namespace game::module::uncharted
