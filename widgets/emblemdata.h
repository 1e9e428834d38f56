#pragma once

#include <QRgb>
#include <array>
#include <cstdint>

// The emblem's fixed data: the cloud map and its two palettes. The colour
// of a pixel is the palette entry of its map value plus the current phase.
namespace emblem {

inline constexpr int MapSize = 50;
inline constexpr int PaletteSize = 256;
// The phase runs 2, 4, ..., 254, 0: a cycle of this many ticks.
inline constexpr int PhaseCount = 128;

using Map = std::array<std::array<std::uint8_t, MapSize>, MapSize>; // [row][column]
using Palette = std::array<QRgb, PaletteSize>;

// Fills the colour palette (black, blue, cyan, white and back to black
// between fixed key entries, channels in steps of 4) and the grey palette
// taken from it.
void LoadPalette(Palette& palette, Palette& greyPalette);

// Fills columns 20 to 49 of the map.
void LoadBottom(Map& map);

// Fills columns 0 to 19 of the map.
void LoadLeft(Map& map);

// The palette entry shown for a map value at a phase. Sums above 255 wrap
// to sum - 255, so entry 0 is never shown.
[[nodiscard]] constexpr int paletteIndex(int mapValue, int phase)
{
    const int i = mapValue + phase;
    return i > 255 ? i - 255 : i;
}

// The phase after the given one.
[[nodiscard]] constexpr int nextPhase(int phase)
{
    const int next = phase + 2;
    return next > 255 ? 0 : next;
}

// Shared, built on first use.
[[nodiscard]] const Map& map();
[[nodiscard]] const Palette& palette();
[[nodiscard]] const Palette& greyPalette();

} // namespace emblem
