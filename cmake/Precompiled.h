// The precompiled header of the game, the tests and the benchmarks: the standard headers and
// the runtime's core, which nearly every translation unit includes. Every header still
// includes what it uses (scripts/check-headers compiles each one on its own, without this).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Singletons.h"
#include "rt/String.h"
#include "rt/Value.h"
