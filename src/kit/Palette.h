#pragma once

#include "engine/ui/ControlColors.h"

// The colours of the screens.
namespace flonk::palette {

// Button faces.
inline constexpr Color blue = Color::Hex(0x2f7fe0);
inline constexpr Color green = Color::Hex(0x2f9e3a);
inline constexpr Color red = Color::Hex(0xd93a47);
inline constexpr Color orange = Color::Hex(0xe8811f);
inline constexpr Color purple = Color::Hex(0x7b5cf0);
inline constexpr Color pink = Color::Hex(0xd6459a);
inline constexpr Color teal = Color::Hex(0x14989f);
inline constexpr Color navy = Color::Hex(0x3b4a8c);
inline constexpr Color slate = Color::Hex(0x4d5375); // locked, or not to be had

// Texts, bars and marks on a dark ground.
inline constexpr Color text;
inline constexpr Color softText = Color::Hex(0xcbd2f7);
inline constexpr Color darkText = Color::Hex(0x1b1840);
inline constexpr Color gold = Color::Hex(0xffd648);
inline constexpr Color sky = Color::Hex(0x55a8ff);
inline constexpr Color lime = Color::Hex(0x58d948);
inline constexpr Color coral = Color::Hex(0xff5d68);

// Grounds.
inline constexpr Color panel = Color::Hex(0x14132e, 0.66f);
inline constexpr Color well = Color::Hex(0x0b0a20, 0.55f);
inline constexpr Color card = Color::Hex(0x2c3070);
inline constexpr Color rim = Color::Hex(0xffffff, 0.18f);
inline constexpr Color shade = Color::Hex(0x07061a, 0.66f);

inline constexpr ControlColors controls{.well = well, .accent = sky, .popup = Color::Hex(0x363c86), .ink = text};

// How far apart two colours are in lightness, as a ratio from 1 (the same) to 21 (black and white).
float Contrast(Color first, Color second);

// The ink that reads best on a face of any colour: the usual white, or dark on a light face.
Color InkOn(Color face);

} // namespace flonk::palette
