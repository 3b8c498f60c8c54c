// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

// A colour as 0x00RRGGBB. The system colours carry 0xFF in the top byte: they name a colour of
// the desktop's palette, which the window resolves when it paints; the canvas takes plain RGB.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clBlue = 0x0000FF;

inline constexpr TColor clBtnFace = 0xFF000001;
inline constexpr TColor clWindowText = 0xFF000002;

// The constant of that name, as a form description writes it ("clRed"); nothing for an unknown one.
std::optional<TColor> ColorFromName(std::string_view Name);

} // namespace forms
