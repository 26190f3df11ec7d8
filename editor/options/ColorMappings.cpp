#include "editor/options/ColorMappings.h"

namespace scrivona {

namespace {

constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Colours of the 13 token styles and the search match, in table order:
// text, background, font styles. The selection and disabled/read-only rows
// keep the system colours of the default table.
struct Row {
    std::int32_t Color, BkColor;
    std::uint8_t FontStyles;
};

std::vector<TStyleRecord> withRows(const Row (&rows)[14]) {
    std::vector<TStyleRecord> t = DefaultStyleTable();
    for (std::size_t i = 0; i < 13; ++i) {
        t[i].Color = rows[i].Color;
        t[i].BkColor = rows[i].BkColor;
        t[i].FontStyles = rows[i].FontStyles;
    }
    t[15].Color = rows[13].Color;
    t[15].BkColor = rows[13].BkColor;
    t[15].FontStyles = rows[13].FontStyles;
    return t;
}

// Light text on dark blue, as the classic DOS editors had it.
std::vector<TStyleRecord> classic() {
    const std::int32_t bk = rgb(0, 0, 128);
    const Row rows[14] = {
        {rgb(255, 255, 0), bk, 0},                    // None
        {rgb(0, 255, 255), bk, 0},                    // String
        {rgb(192, 192, 192), bk, fsItalic},           // Comment
        {rgb(255, 255, 0), bk, 0},                    // Ident
        {rgb(0, 255, 255), bk, 0},                    // Integer
        {rgb(0, 255, 255), bk, 0},                    // Float
        {rgb(255, 255, 255), bk, fsBold},             // Resword
        {rgb(255, 255, 255), bk, fsBold | fsItalic},  // Resword 1
        {rgb(0, 255, 0), bk, fsBold | fsItalic},      // Resword 2
        {rgb(255, 128, 255), bk, 0},                  // Assembler
        {rgb(128, 255, 255), bk, fsUnderline},        // URL
        {rgb(255, 255, 0), bk, 0},                    // White Space
        {rgb(0, 255, 0), bk, 0},                      // Directive
        {rgb(0, 0, 0), rgb(0, 255, 255), 0},          // Search Match
    };
    return withRows(rows);
}

// Dark blue and teal on a pale sea green.
std::vector<TStyleRecord> ocean() {
    const std::int32_t bk = rgb(224, 242, 241);
    const Row rows[14] = {
        {rgb(0, 0, 128), bk, 0},                    // None
        {rgb(0, 128, 128), bk, 0},                  // String
        {rgb(70, 110, 140), bk, fsItalic},          // Comment
        {rgb(0, 0, 128), bk, 0},                    // Ident
        {rgb(0, 96, 160), bk, 0},                   // Integer
        {rgb(0, 96, 160), bk, 0},                   // Float
        {rgb(0, 0, 255), bk, fsBold},               // Resword
        {rgb(0, 64, 128), bk, fsBold | fsItalic},   // Resword 1
        {rgb(0, 128, 192), bk, fsBold | fsItalic},  // Resword 2
        {rgb(128, 0, 128), bk, 0},                  // Assembler
        {rgb(0, 0, 255), bk, fsUnderline},          // URL
        {rgb(0, 0, 128), bk, 0},                    // White Space
        {rgb(0, 128, 64), bk, 0},                   // Directive
        {rgb(255, 255, 255), rgb(0, 128, 128), 0},  // Search Match
    };
    return withRows(rows);
}

// Soft colours on a dark evening background.
std::vector<TStyleRecord> twillight() {
    const std::int32_t bk = rgb(30, 30, 40);
    const Row rows[14] = {
        {rgb(220, 220, 210), bk, 0},                  // None
        {rgb(143, 157, 106), bk, 0},                  // String
        {rgb(95, 90, 96), bk, fsItalic},              // Comment
        {rgb(220, 220, 210), bk, 0},                  // Ident
        {rgb(207, 106, 76), bk, 0},                   // Integer
        {rgb(207, 106, 76), bk, 0},                   // Float
        {rgb(205, 168, 105), bk, fsBold},             // Resword
        {rgb(249, 238, 152), bk, fsBold | fsItalic},  // Resword 1
        {rgb(155, 112, 63), bk, fsBold | fsItalic},   // Resword 2
        {rgb(155, 133, 157), bk, 0},                  // Assembler
        {rgb(117, 135, 166), bk, fsUnderline},        // URL
        {rgb(220, 220, 210), bk, 0},                  // White Space
        {rgb(175, 196, 219), bk, 0},                  // Directive
        {rgb(30, 30, 40), rgb(249, 238, 152), 0},     // Search Match
    };
    return withRows(rows);
}

}  // namespace

std::vector<TStyleRecord> ColorMappingTable(int Mapping) {
    switch (Mapping) {
        case 1: return classic();
        case 2: return ocean();
        case 3: return twillight();
        default: return DefaultStyleTable();
    }
}

bool ValidStyleColor(std::int32_t Color) {
    if (Color == -1) return true;
    const auto u = static_cast<std::uint32_t>(Color);
    if ((u >> 24) == 0) return true;
    // System colours: the high byte FF and an index of the usual table (0-30).
    return (u >> 24) == 0xFF && (u & 0x00FFFF00u) == 0 && (u & 0xFF) <= 30;
}

}  // namespace scrivona
