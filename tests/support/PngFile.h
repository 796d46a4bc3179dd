#pragma once
// Small PNG files made by tests: 8-bit RGBA from already filtered scanlines (each row starts
// with its filter byte), so a test can choose plain rows or every filter type.
#include <cstdint>
#include <string>

namespace testsupport {

std::string encodePng(std::uint32_t width, std::uint32_t height, const std::string& filteredRows);
// A picture of one colour (0xAARRGGBB), plain rows.
std::string solidPng(std::uint32_t width, std::uint32_t height, std::uint32_t argb);

}  // namespace testsupport
