/*
 * Looks up named colours in fixed tables: plain colours with their own alpha, material swatches by
 * shade, material accents by shade, and system colours with four variants each for light, dark and
 * the two high-contrast modes. Each lookup scans its table in order and compares the name exactly,
 * so "Red" or "deep purple" match nothing and give nullopt. Swatch and accent rows store only
 * 24-bit RGB and gain full opacity through opaque, while plain and system rows store whole ARGB
 * words whose alpha is kept. A known swatch or accent asked for an unlisted shade falls back to
 * its primary entry instead of failing.
 */
#include "tundel/utils/color_tables.h"

#include <array>
#include <cstdint>

namespace tundel {

namespace {

// One named colour stored as a complete ARGB word.
struct Plain {
  std::string_view name;
  // Passed straight to ui::Color, so the top byte is the alpha and is not forced opaque.
  uint32_t argb;
};

// The number is the percentage of opacity, rounded to an alpha byte.
constexpr Plain kPlain[] = {
    {"white10", 0x1AFFFFFF},     {"white12", 0x1FFFFFFF}, {"white24", 0x3DFFFFFF}, {"white30", 0x4DFFFFFF},
    {"white38", 0x62FFFFFF},     {"white54", 0x8AFFFFFF}, {"white60", 0x99FFFFFF}, {"white70", 0xB3FFFFFF},
    {"white", 0xFFFFFFFF},       {"black12", 0x1F000000}, {"black26", 0x42000000}, {"black38", 0x61000000},
    {"black45", 0x73000000},     {"black54", 0x8A000000}, {"black87", 0xDD000000}, {"black", 0xFF000000},
    {"transparent", 0x00000000},
};

// Shades 50, 100..900; grey also has 350 and 850 (kept aside).
constexpr std::array<int, 10> kShades{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};

// One material swatch: a name and its ten shades.
struct Swatch {
  std::string_view name;
  std::array<uint32_t, 10> rgb;  // in kShades order
};

// Each row is indexed by kShades position, so index 5 is shade 500, the fallback materialColor
// uses; grey's two extra shades are not in its row.
constexpr Swatch kSwatches[] = {
    {"red", {0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}},
    {"pink", {0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F}},
    {"purple", {0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}},
    {"deeppurple",
     {0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92}},
    {"indigo", {0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593, 0x1A237E}},
    {"blue", {0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1}},
    {"lightblue", {0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}},
    {"cyan", {0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F, 0x006064}},
    {"teal", {0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C, 0x004D40}},
    {"green", {0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20}},
    {"lightgreen",
     {0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F, 0x33691E}},
    {"lime", {0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717}},
    {"yellow", {0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}},
    {"amber", {0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00}},
    {"orange", {0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}},
    {"deeporange",
     {0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315, 0xBF360C}},
    {"brown", {0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}},
    {"bluegrey", {0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F, 0x263238}},
    {"grey", {0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242, 0x212121}},
};

// One accent swatch: a name and its four accent shades.
struct Accent {
  std::string_view name;
  std::array<uint32_t, 4> rgb;  // A100, A200, A400, A700
};

// Maps accent shade numbers to positions in Accent::rgb; 200 is at index 1, the accent fallback.
constexpr std::array<int, 4> kAccentShades{100, 200, 400, 700};

// Every name ends in "accent", so none equals a kSwatches name; materialColor and
// materialAccentColor also search only their own table.
constexpr Accent kAccents[] = {
    {"redaccent", {0xFF8A80, 0xFF5252, 0xFF1744, 0xD50000}},
    {"pinkaccent", {0xFF80AB, 0xFF4081, 0xF50057, 0xC51162}},
    {"purpleaccent", {0xEA80FC, 0xE040FB, 0xD500F9, 0xAA00FF}},
    {"deeppurpleaccent", {0xB388FF, 0x7C4DFF, 0x651FFF, 0x6200EA}},
    {"indigoaccent", {0x8C9EFF, 0x536DFE, 0x3D5AFE, 0x304FFE}},
    {"blueaccent", {0x82B1FF, 0x448AFF, 0x2979FF, 0x2962FF}},
    {"lightblueaccent", {0x80D8FF, 0x40C4FF, 0x00B0FF, 0x0091EA}},
    {"cyanaccent", {0x84FFFF, 0x18FFFF, 0x00E5FF, 0x00B8D4}},
    {"tealaccent", {0xA7FFEB, 0x64FFDA, 0x1DE9B6, 0x00BFA5}},
    {"greenaccent", {0xB9F6CA, 0x69F0AE, 0x00E676, 0x00C853}},
    {"lightgreenaccent", {0xCCFF90, 0xB2FF59, 0x76FF03, 0x64DD17}},
    {"limeaccent", {0xF4FF81, 0xEEFF41, 0xC6FF00, 0xAEEA00}},
    {"yellowaccent", {0xFFFF8D, 0xFFFF00, 0xFFEA00, 0xFFD600}},
    {"amberaccent", {0xFFE57F, 0xFFD740, 0xFFC400, 0xFFAB00}},
    {"orangeaccent", {0xFFD180, 0xFFAB40, 0xFF9100, 0xFF6D00}},
    {"deeporangeaccent", {0xFF9E80, 0xFF6E40, 0xFF3D00, 0xDD2C00}},
};

// One system colour with a full ARGB word for each of the four display modes.
struct System {
  std::string_view name;
  uint32_t light, dark, highContrastLight, highContrastDark;
};

// The platform's published system colours (light, dark, high-contrast light,
// high-contrast dark). The "active"/"destructive" names are aliases.
constexpr uint32_t kBlue[] = {0xFF007AFF, 0xFF0A84FF, 0xFF0040DD, 0xFF409CFF};
// Like kBlue, kGreen, kOrange and kRed are each read by two kSystem rows, an alias and its system
// name, so both names give equal colours in all four modes.
constexpr uint32_t kGreen[] = {0xFF34C759, 0xFF30D158, 0xFF248A3D, 0xFF30DB5B};
constexpr uint32_t kOrange[] = {0xFFFF9500, 0xFFFF9F0A, 0xFFC93400, 0xFFFFB340};
constexpr uint32_t kRed[] = {0xFFFF3B30, 0xFFFF453A, 0xFFD70015, 0xFFFF6961};

// Rows that repeat one value four times give the same colour in every mode; several rows hold
// partly transparent words, so systemColor passes each word unchanged.
constexpr System kSystem[] = {
    {"activeblue", kBlue[0], kBlue[1], kBlue[2], kBlue[3]},
    {"activegreen", kGreen[0], kGreen[1], kGreen[2], kGreen[3]},
    {"activeorange", kOrange[0], kOrange[1], kOrange[2], kOrange[3]},
    {"cupertinowhite", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {"cupertinoblack", 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000},
    {"lightbackgroundgray", 0xFFE5E5EA, 0xFFE5E5EA, 0xFFE5E5EA, 0xFFE5E5EA},
    {"extralightbackgroundgray", 0xFFEFEFF4, 0xFFEFEFF4, 0xFFEFEFF4, 0xFFEFEFF4},
    {"darkbackgroundgray", 0xFF171717, 0xFF171717, 0xFF171717, 0xFF171717},
    {"inactivegray", 0xFF999999, 0xFF757575, 0xFF999999, 0xFF757575},
    {"destructivered", kRed[0], kRed[1], kRed[2], kRed[3]},
    {"systemblue", kBlue[0], kBlue[1], kBlue[2], kBlue[3]},
    {"systemgreen", kGreen[0], kGreen[1], kGreen[2], kGreen[3]},
    {"systemmint", 0xFF00C7BE, 0xFF63E6E2, 0xFF0C817B, 0xFF66F0EA},
    {"systemindigo", 0xFF5856D6, 0xFF5E5CE6, 0xFF3634A3, 0xFF7D7AFF},
    {"systemorange", kOrange[0], kOrange[1], kOrange[2], kOrange[3]},
    {"systempink", 0xFFFF2D55, 0xFFFF375F, 0xFFD30F45, 0xFFFF6482},
    {"systembrown", 0xFFA2845E, 0xFFAC8E68, 0xFF7F6545, 0xFFB59469},
    {"systempurple", 0xFFAF52DE, 0xFFBF5AF2, 0xFF8944AB, 0xFFDA8FFF},
    {"systemred", kRed[0], kRed[1], kRed[2], kRed[3]},
    {"systemteal", 0xFF5AC8FA, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF},
    {"systemcyan", 0xFF32ADE6, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF},
    {"systemyellow", 0xFFFFCC00, 0xFFFFD60A, 0xFFA05A00, 0xFFFFD426},
    {"systemgrey", 0xFF8E8E93, 0xFF8E8E93, 0xFF6C6C70, 0xFFAEAEB2},
    {"systemgrey2", 0xFFAEAEB2, 0xFF636366, 0xFF8E8E93, 0xFF7C7C80},
    {"systemgrey3", 0xFFC7C7CC, 0xFF48484A, 0xFFAEAEB2, 0xFF545456},
    {"systemgrey4", 0xFFD1D1D6, 0xFF3A3A3C, 0xFFBCBCC0, 0xFF444446},
    {"systemgrey5", 0xFFE5E5EA, 0xFF2C2C2E, 0xFFD8D8DC, 0xFF363638},
    {"systemgrey6", 0xFFF2F2F7, 0xFF1C1C1E, 0xFFEBEBF0, 0xFF242426},
    {"label", 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF},
    {"secondarylabel", 0x993C3C43, 0x99EBEBF5, 0xAD3C3C43, 0xADEBEBF5},
    {"tertiarylabel", 0x4C3C3C43, 0x4CEBEBF5, 0x423C3C43, 0x60EBEBF5},
    {"quaternarylabel", 0x2D3C3C43, 0x28EBEBF5, 0x3D3C3C43, 0x3DEBEBF5},
    {"systemfill", 0x33787880, 0x5C787880, 0x47787880, 0x7A787880},
    {"secondarysystemfill", 0x28787880, 0x51787880, 0x3D787880, 0x70787880},
    {"tertiarysystemfill", 0x1E767680, 0x3D767680, 0x33767680, 0x54767680},
    {"quaternarysystemfill", 0x14747480, 0x2D767680, 0x28747480, 0x47767680},
    {"placeholdertext", 0x4C3C3C43, 0x4CEBEBF5, 0x603C3C43, 0x60EBEBF5},
    {"systembackground", 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
    {"secondarysystembackground", 0xFFF2F2F7, 0xFF1C1C1E, 0xFFEBEBF0, 0xFF242426},
    {"tertiarysystembackground", 0xFFFFFFFF, 0xFF2C2C2E, 0xFFFFFFFF, 0xFF363638},
    {"systemgroupedbackground", 0xFFF2F2F7, 0xFF000000, 0xFFEBEBF0, 0xFF000000},
    {"secondarysystemgroupedbackground", 0xFFFFFFFF, 0xFF1C1C1E, 0xFFFFFFFF, 0xFF242426},
    {"tertiarysystemgroupedbackground", 0xFFF2F2F7, 0xFF2C2C2E, 0xFFEBEBF0, 0xFF363638},
    {"separator", 0x493C3C43, 0x99545458, 0x5E3C3C43, 0xAD545458},
    {"opaqueseparator", 0xFFC6C6C8, 0xFF38383A, 0xFFC6C6C8, 0xFF38383A},
    {"link", 0xFF007AFF, 0xFF0984FF, 0xFF007AFF, 0xFF0984FF},
};

// ORs full alpha into a 24-bit RGB value, so the top byte always comes out opaque.
constexpr ui::Color opaque(uint32_t rgb) { return ui::Color(0xFF000000u | rgb); }

}  // namespace

// Exact name match returns the stored word with its alpha; an unknown name gives nullopt.
std::optional<ui::Color> plainColor(std::string_view name) {
  for (const auto& c : kPlain)
    if (c.name == name) return ui::Color(c.argb);
  return std::nullopt;
}

// Grey's 350 and 850 are checked before the scan because its row holds only the ten kShades.
// Example: ("red", 300) is kShades index 3, so rgb[3] with full alpha; ("red", 250) matches no
// shade and returns rgb[5]; ("blue", 350) skips the grey case and also returns shade 500.
std::optional<ui::Color> materialColor(std::string_view name, int shade) {
  if (name == "grey" && shade == 350) return opaque(0xD6D6D6);
  if (name == "grey" && shade == 850) return opaque(0x303030);
  for (const auto& s : kSwatches) {
    if (s.name != name) continue;
    for (size_t i = 0; i < kShades.size(); ++i)
      if (kShades[i] == shade) return opaque(s.rgb[i]);
    return opaque(s.rgb[5]);  // the primary shade, 500
  }
  return std::nullopt;
}

// Shades are bare numbers: 400 finds index 2, while 500, not an accent shade, falls back to A200.
// An unknown name gives nullopt.
std::optional<ui::Color> materialAccentColor(std::string_view name, int shade) {
  for (const auto& a : kAccents) {
    if (a.name != name) continue;
    for (size_t i = 0; i < kAccentShades.size(); ++i)
      if (kAccentShades[i] == shade) return opaque(a.rgb[i]);
    return opaque(a.rgb[1]);  // the primary accent, A200
  }
  return std::nullopt;
}

// Returns all four variants together; choosing one for the current brightness and contrast is left
// to the DynamicColor's user.
std::optional<DynamicColor> systemColor(std::string_view name) {
  for (const auto& s : kSystem)
    if (s.name == name)
      return DynamicColor{ui::Color(s.light), ui::Color(s.dark), ui::Color(s.highContrastLight),
                          ui::Color(s.highContrastDark)};
  // Reached only when no row's name matches exactly.
  return std::nullopt;
}

}  // namespace tundel
