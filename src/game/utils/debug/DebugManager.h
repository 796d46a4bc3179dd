#pragma once
// The in-memory list of debug lines: read and write failures of the local file bridges and the
// MP3 reader are recorded here for the developer console.
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils::debug {

class DebugManager : public rt::Object, public rt::Singleton<DebugManager> {
    RT_CLASS(DebugManager, rt::Object)
public:
    // The most recent lines kept; older ones are dropped first.
    static constexpr std::size_t kMaxLines = 1000;

    explicit DebugManager(Token);

    // The lines, oldest first (the live list).
    const rt::Ref<rt::Array>& debugData() const { return _debugData; }
    void addDebug(const rt::String& value);

private:
    rt::Ref<rt::Array> _debugData;
};

}  // namespace game::utils::debug
