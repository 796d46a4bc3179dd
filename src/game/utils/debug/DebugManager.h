#pragma once
// The in-memory list of debug lines: read and write failures of the local file bridges and the
// MP3 reader are recorded here for the developer console.
#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::utils::debug {

class DebugManager : public rt::Object {
    RT_CLASS(DebugManager, rt::Object)
    struct Private;  // the construction token; only getInstance can make one
public:
    // The most recent lines kept; older ones are dropped first.
    static constexpr std::size_t kMaxLines = 1000;

    static rt::Ref<DebugManager> getInstance();
    // Fails with rt::Error "Singleton Class" without a token.
    explicit DebugManager(const Private* access);

    // The lines, oldest first (the live list).
    const rt::Ref<rt::Array>& debugData() const { return _debugData; }
    void addDebug(const rt::String& value);

private:
    rt::Ref<rt::Array> _debugData;
};

}  // namespace game::utils::debug
