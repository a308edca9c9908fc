/*
 * Builds the data maps sent to the backend for pointer and gesture events. Each builder chains
 * Payload::add in a fixed key order, and Payload::at adds the local and global positions as "l"
 * then "g". Optional fields become null values rather than missing keys. Deltas are computed from
 * previous positions the caller passes in. take() ends each chain.
 */
#include "tundel/utils/event_payloads.h"

#include <string>

namespace tundel {

namespace {

// A missing kind gives a null value, so the "k" key is still present.
Value kindValue(std::optional<ui::PointerDeviceKind> kind) {
  if (!kind) return Value();
  return Value(std::string(ui::pointerDeviceKindName(*kind)));
}

Value timeStamp(std::optional<ui::Duration> stamp) {
  if (!stamp) return Value();
  // The stamp's tick count is carried over as a Duration; no stamp gives null.
  return Value(Duration{stamp->count()});
}

Value optionalNumber(std::optional<double> n) { return n ? Value(*n) : Value(); }

// Builds a map in the order the keys are added.
class Payload {
 public:
  // Returns *this so calls chain.
  Payload& add(const char* key, Value value) {
    map_.set(key, std::move(value));
    return *this;
  }
  Payload& at(ui::Offset local, ui::Offset global) {
    return add("l", offsetToMap(local)).add("g", offsetToMap(global));
  }
  // Moves the map out; each Payload is used for exactly one chain.
  ValueMap take() { return std::move(map_); }

 private:
  ValueMap map_;
};

}  // namespace

Value offsetToMap(ui::Offset offset) {
  ValueMap map;
  map.set("x", Value(offset.dx));
  map.set("y", Value(offset.dy));
  return Value(std::move(map));
}

ValueMap pointerEventToMap(const ui::PointerEvent& e, std::optional<ui::Offset> previousLocal) {
  // Local (10,5) with previous (7,5) gives {"x": 3, "y": 0}. Without a previous position, both
  // fields are null, so "ld" keeps the same shape.
  Value localDelta;
  if (previousLocal) {
    localDelta = offsetToMap(e.localPosition - *previousLocal);
  } else {
    ValueMap none;
    none.set("x", Value());
    none.set("y", Value());
    localDelta = Value(std::move(none));
  }
  // Key order: "k", "l", "g", "ts", the device and sensor fields, and "ld" last.
  return Payload()
      .add("k", kindValue(e.kind))
      .at(e.localPosition, e.position)
      .add("ts", timeStamp(e.timeStamp))
      .add("dev", Value(e.device))
      .add("ps", Value(e.pressure))
      .add("pMin", Value(e.pressureMin))
      .add("pMax", Value(e.pressureMax))
      .add("dist", Value(e.distance))
      .add("distMax", Value(e.distanceMax))
      .add("size", Value(e.size))
      .add("rMj", Value(e.radiusMajor))
      .add("rMn", Value(e.radiusMinor))
      .add("rMin", Value(e.radiusMin))
      .add("rMax", Value(e.radiusMax))
      .add("or", Value(e.orientation))
      .add("tilt", Value(e.tilt))
      .add("ld", std::move(localDelta))
      .take();
}

ValueMap pointerScrollToMap(const ui::PointerEvent& e) {
  return Payload().at(e.localPosition, e.position).add("sd", offsetToMap(e.scrollDelta)).take();
}

ValueMap forcePressToMap(const ui::ForcePressDetails& d) {
  return Payload().at(d.localPosition, d.globalPosition).add("p", Value(d.pressure)).take();
}

ValueMap tapDownToMap(const ui::TapDownDetails& d) {
  return Payload().add("k", kindValue(d.kind)).at(d.localPosition, d.globalPosition).take();
}

ValueMap tapUpToMap(const ui::TapUpDetails& d) {
  return Payload().add("k", kindValue(d.kind)).at(d.localPosition, d.globalPosition).take();
}

ValueMap longPressDownToMap(const ui::LongPressDownDetails& d) {
  // Here "k" follows the positions, unlike the tap builders, where it comes first.
  return Payload().at(d.localPosition, d.globalPosition).add("k", kindValue(d.kind)).take();
}

ValueMap longPressStartToMap(const ui::LongPressStartDetails& d) {
  return Payload().at(d.localPosition, d.globalPosition).take();
}

ValueMap longPressMoveUpdateToMap(const ui::LongPressMoveUpdateDetails& d) {
  return Payload()
      .at(d.localPosition, d.globalPosition)
      .add("ofo", offsetToMap(d.offsetFromOrigin))
      .add("lofo", offsetToMap(d.localOffsetFromOrigin))
      .take();
}

ValueMap longPressEndToMap(const ui::LongPressEndDetails& d) {
  return Payload().at(d.localPosition, d.globalPosition).add("v", offsetToMap(d.velocity.pixelsPerSecond)).take();
}

ValueMap dragStartToMap(const ui::DragStartDetails& d) {
  return Payload()
      .add("k", kindValue(d.kind))
      .at(d.localPosition, d.globalPosition)
      .add("ts", timeStamp(d.sourceTimeStamp))
      .take();
}

// "pd" is null when the drag has no primary axis delta.
ValueMap dragUpdateToMap(const ui::DragUpdateDetails& d, ui::Offset previousLocal, ui::Offset previousGlobal) {
  return Payload()
      .at(d.localPosition, d.globalPosition)
      .add("ld", offsetToMap(d.localPosition - previousLocal))
      .add("gd", offsetToMap(d.globalPosition - previousGlobal))
      .add("pd", optionalNumber(d.primaryDelta))
      .add("ts", timeStamp(d.sourceTimeStamp))
      .take();
}

ValueMap dragEndToMap(const ui::DragEndDetails& d) {
  return Payload()
      .at(d.localPosition, d.globalPosition)
      .add("v", offsetToMap(d.velocity.pixelsPerSecond))
      .add("pv", optionalNumber(d.primaryVelocity))
      .take();
}

// Scale events name their focal points "gfp" and "lfp" and use no "l" or "g" keys.
ValueMap scaleStartToMap(const ui::ScaleStartDetails& d) {
  return Payload()
      .add("gfp", offsetToMap(d.focalPoint))
      .add("lfp", offsetToMap(d.localFocalPoint))
      .add("pc", Value(d.pointerCount))
      .add("ts", timeStamp(d.sourceTimeStamp))
      .take();
}

ValueMap scaleUpdateToMap(const ui::ScaleUpdateDetails& d) {
  return Payload()
      .add("gfp", offsetToMap(d.focalPoint))
      .add("fpd", offsetToMap(d.focalPointDelta))
      .add("lfp", offsetToMap(d.localFocalPoint))
      .add("pc", Value(d.pointerCount))
      .add("hs", Value(d.horizontalScale))
      .add("vs", Value(d.verticalScale))
      .add("s", Value(d.scale))
      .add("rot", Value(d.rotation))
      .add("ts", timeStamp(d.sourceTimeStamp))
      .take();
}

// Only the pointer count and velocity are sent; there are no positions.
ValueMap scaleEndToMap(const ui::ScaleEndDetails& d) {
  return Payload().add("pc", Value(d.pointerCount)).add("v", offsetToMap(d.velocity.pixelsPerSecond)).take();
}

}  // namespace tundel
