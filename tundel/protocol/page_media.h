// The page's media report (padding, insets, pixel ratio, orientation, clock
// format) and the keyboard event map, as sent to the backend.
#pragma once

#include "tundel/protocol/value.h"

#include <string>

namespace tundel {

// One set of four edges, reused for padding, view padding and view insets; the defaulted ==
// compares all four.
struct PaddingData {
  double top = 0, right = 0, bottom = 0, left = 0;
  ValueMap toMap() const { return ValueMap{{"top", top}, {"right", right}, {"bottom", bottom}, {"left", left}}; }
  bool operator==(const PaddingData&) const = default;
};

struct PageMediaData {
  PaddingData padding;
  PaddingData viewPadding;
  PaddingData viewInsets;
  double devicePixelRatio = 1;
  std::string orientation = "portrait";
  bool alwaysUse24HourFormat = false;

  // Keys are snake_case names, and each padding becomes a nested map of top, right, bottom and
  // left.
  ValueMap toMap() const {
    return ValueMap{{"padding", padding.toMap()},
                    {"view_padding", viewPadding.toMap()},
                    {"view_insets", viewInsets.toMap()},
                    {"device_pixel_ratio", devicePixelRatio},
                    {"orientation", orientation},
                    {"always_use_24_hour_format", alwaysUse24HourFormat}};
  }
  // Compares every field, nested paddings included, so two reports are equal only when nothing in
  // them differs.
  bool operator==(const PageMediaData&) const = default;
};

struct KeyboardEvent {
  std::string key;
  bool shift = false, ctrl = false, alt = false, meta = false;
  // Each modifier flag is sent even when false.
  ValueMap toMap() const {
    return ValueMap{{"key", key}, {"shift", shift}, {"ctrl", ctrl}, {"alt", alt}, {"meta", meta}};
  }
};

}  // namespace tundel
