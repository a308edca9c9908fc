/*
 * Decodes a wire value into a floating action button placement: text is matched against a fixed
 * table of named locations, and any other value is tried as an offset. locationByName drops
 * underscores and lowercases the text first, so "center_Docked" and "centerDocked" both become
 * "centerdocked". An unknown name falls back to endFloat. A value that is neither text nor an
 * offset gives the default placement, which is also endFloat with no offset.
 */
#include "tundel/utils/floating_action_button_location.h"

#include "tundel/protocol/value.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/decode_error.h"

#include <cctype>
#include <string>
#include <utility>

namespace tundel {
namespace {

using ui::material::FloatingActionButtonLocation;

std::optional<FloatingActionButtonLocation> locationByName(const std::string& text) {
  // Keys are lowercase with no underscores because they are compared against the normalised text;
  // a key with a capital letter or underscore would never match.
  static const std::pair<const char*, FloatingActionButtonLocation> kNames[] = {
      {"starttop", FloatingActionButtonLocation::startTop},
      {"ministarttop", FloatingActionButtonLocation::miniStartTop},
      {"centertop", FloatingActionButtonLocation::centerTop},
      {"minicentertop", FloatingActionButtonLocation::miniCenterTop},
      {"endtop", FloatingActionButtonLocation::endTop},
      {"miniendtop", FloatingActionButtonLocation::miniEndTop},
      {"startfloat", FloatingActionButtonLocation::startFloat},
      {"ministartfloat", FloatingActionButtonLocation::miniStartFloat},
      {"centerfloat", FloatingActionButtonLocation::centerFloat},
      {"minicenterfloat", FloatingActionButtonLocation::miniCenterFloat},
      {"endfloat", FloatingActionButtonLocation::endFloat},
      {"miniendfloat", FloatingActionButtonLocation::miniEndFloat},
      {"startdocked", FloatingActionButtonLocation::startDocked},
      {"ministartdocked", FloatingActionButtonLocation::miniStartDocked},
      {"centerdocked", FloatingActionButtonLocation::centerDocked},
      {"minicenterdocked", FloatingActionButtonLocation::miniCenterDocked},
      {"enddocked", FloatingActionButtonLocation::endDocked},
      {"minienddocked", FloatingActionButtonLocation::miniEndDocked},
      {"endcontained", FloatingActionButtonLocation::endContained},
  };
  std::string name;
  // Each character goes through unsigned char so that std::tolower never receives a negative value
  // for non-ASCII bytes.
  for (unsigned char c : text)
    if (c != '_') name += char(std::tolower(c));
  for (const auto& [known, location] : kNames)
    if (name == known) return location;
  return std::nullopt;
}

}  // namespace

FloatingActionButtonPlacement parseFloatingActionButtonLocation(const Value& value) {
  // Text always yields a location and never an offset, even when the name is unknown.
  if (const std::string* name = value.asString())
    return {.location = locationByName(*name).value_or(FloatingActionButtonLocation::endFloat)};
  try {
    // parseOffset can return nothing or throw DecodeError, and both outcomes fall through to the
    // default placement.
    if (auto offset = parseOffset(value)) return {.offset = *offset};
  } catch (const DecodeError&) {
    // A list too short to be an offset is no place at all: the default.
  }
  return {};
}

}  // namespace tundel
