#pragma once
// Compile-time checks of a singleton class: it comes from rt::Singleton<T> and nothing but its
// getInstance() makes one (no default construction, no null token, no copy or move).
//
//   static_assert(ClosedSingleton<game::common::Config>);
#include <cstddef>
#include <type_traits>

#include "rt/Singleton.h"

template <class T>
concept ClosedSingleton =
    std::is_base_of_v<rt::Singleton<T>, T> && !std::is_default_constructible_v<T> &&
    !std::is_constructible_v<T, std::nullptr_t> && !std::is_copy_constructible_v<T> &&
    !std::is_move_constructible_v<T> && !std::is_copy_assignable_v<T>;
