/*
 * Checks the lenient decoders for numbers, booleans, lists, durations and dates. Each takes an
 * optional default that replaces a failed read. The tests also cover the control forms, which read
 * a property from a control built through RecordingSession. Numbers are accepted as JSON numbers
 * or as decimal text, and integers truncate fractions toward zero. Durations count a number in a
 * chosen unit or sum a map of named parts, refusing totals that overflow. Date and time properties
 * must hold extension values, and other kinds throw ControlTypeError.
 */
#include "tundel/utils/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/models/control_error.h"
#include "tundel/utils/durations.h"

namespace tundel {
namespace {

using test::wire;

// Each case pairs JSON text with the result expected when the default is 7, so 7 marks a failed
// read.
struct IntCase {
  const char* json;
  std::optional<int64_t> expected;  // with default 7
};

TEST(NumberDecoders, ParseIntReadsNumbersAndDecimalText) {
  const IntCase cases[] = {
      {"3", 3},       {"3.9", 3},      {"-3.9", -3},      {"\"12\"", 12}, {"\" 12 \"", 12},
      {"\"-4\"", -4}, {"\"12.5\"", 7}, {"\"0x10\"", 7},   {"\"\"", 7},    {"null", 7},
      {"true", 7},    {"[1]", 7},      {"{\"a\": 1}", 7}, {"1e300", 7},   {"\"99999999999999999999\"", 7},
  };
  // Numbers truncate toward zero, so 3.9 gives 3 and −3.9 gives −3. Text is trimmed and must be a
  // plain decimal integer, so 12.5, 0x10 and empty text fail. 1e300 and the 20-digit text lie
  // beyond int64 and also give the default.
  for (const auto& c : cases) EXPECT_EQ(parseInt(wire(c.json), int64_t(7)), c.expected) << c.json;
  // NaN and null with no default give nullopt.
  EXPECT_EQ(parseInt(Value(std::nan(""))), std::nullopt);
  EXPECT_EQ(parseInt(Value()), std::nullopt);
}

TEST(NumberDecoders, ParseDoubleReadsNumbersInfinityAndText) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* json;
    double expected;  // with default -1
  } cases[] = {
      {"2", 2},      {"2.5", 2.5}, {"\"INF\"", inf}, {"\"inf\"", inf}, {"\"1e3\"", 1000}, {"\"-0.25\"", -0.25},
      {"\"+3\"", 3}, {"true", -1}, {"null", -1},     {"\"abc\"", -1},  {"\"1.5px\"", -1}, {"[]", -1},
  };
  // Text accepts INF in either case, exponents and a leading plus, but a trailing unit such as px
  // fails. Booleans and lists are not numbers.
  for (const auto& c : cases) EXPECT_EQ(parseDouble(wire(c.json), -1.0), c.expected) << c.json;
}

TEST(NumberDecoders, ParseBoolIsTrueOnlyForTrueText) {
  const struct {
    const char* json;
    std::optional<bool> expected;  // without default
  } cases[] = {
      {"true", true}, {"false", false}, {"\"True\"", true},     {"\"TRUE\"", true}, {"\"yes\"", false},
      {"1", false},   {"0", false},     {"null", std::nullopt}, {"{}", false},
  };
  // Only a real true, or text equal to true regardless of case, gives true. Other strings, numbers
  // and maps read as false. Of these cases only null gives nullopt, which a default then replaces.
  for (const auto& c : cases) EXPECT_EQ(parseBool(wire(c.json)), c.expected) << c.json;
  EXPECT_TRUE(parseBool(Value(), true));
}

TEST(NumberDecoders, ParseListDecodesEveryItemOrNothing) {
  // The item decoder's own default, −1, stands in for "x", so one bad item does not lose the list.
  auto list = parseList(wire("[1, \"2\", 3.5, \"x\"]"), [](const Value& v) { return parseInt(v, -1); });
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<int64_t>{1, 2, 3, -1}));
  // Input that is not a list, such as a map or null, gives nothing.
  EXPECT_FALSE(parseList(wire("{\"a\": 1}"), [](const Value& v) { return parseInt(v, -1); }));
  EXPECT_FALSE(parseList(Value(), [](const Value& v) { return parseInt(v, -1); }));
}

TEST(NumberDecoders, ControlFormsNeverThrowOnWrongKinds) {
  test::RecordingSession session;
  auto control = session.build(R"({"_c": "Slider", "_i": 5, "value": "0.5", "max": [1], "on": "true"})");
  // The text "0.5" reads as 0.5, while a list for max and a missing key both give the default 9.0.
  EXPECT_EQ(getParsedDouble(*control, "value"), 0.5);
  EXPECT_EQ(getParsedDouble(*control, "max", 9.0), 9.0);
  EXPECT_EQ(getParsedDouble(*control, "missing", 9.0), 9.0);
  EXPECT_EQ(getParsedBool(*control, "on"), true);
  // The same "0.5" is not integer text, so getParsedInt gives its default 4.
  EXPECT_EQ(getParsedInt(*control, "value", 4), 4);
}

TEST(DurationDecoders, NumbersCountUnitsAndMapsSumParts) {
  const struct {
    const char* json;
    DurationUnit unit;
    std::optional<int64_t> microseconds;  // nothing: the default (none)
  } cases[] = {
      {"1500", DurationUnit::milliseconds, 1'500'000},
      {"2", DurationUnit::seconds, 2'000'000},
      {"2.9", DurationUnit::seconds, 2'000'000},
      {"3", DurationUnit::microseconds, 3},
      {"1", DurationUnit::days, 86'400'000'000},
      {R"({"seconds": 2, "milliseconds": 250})", DurationUnit::milliseconds, 2'250'000},
      {R"({"hours": "1", "minutes": 1.5, "bogus": 9})", DurationUnit::milliseconds, 3'660'000'000},
      {R"({})", DurationUnit::milliseconds, 0},
      {"\"1500\"", DurationUnit::milliseconds, std::nullopt},
      {"null", DurationUnit::milliseconds, std::nullopt},
      {"[1]", DurationUnit::milliseconds, std::nullopt},
      // Totals beyond an int64 of microseconds are refused, not wrapped.
      {"9223372036854775807", DurationUnit::days, std::nullopt},
      {R"({"days": 9223372036854775807})", DurationUnit::milliseconds, std::nullopt},
  };
  // A number counts whole units after truncation, so 2.9 seconds gives 2 000 000 µs. A map sums
  // its known parts, truncating each and ignoring unknown keys: 1 hour plus 1.5 minutes is 3 600
  // 000 000 + 60 000 000 = 3 660 000 000 µs. Text is accepted inside a map but not at the top
  // level.
  for (const auto& c : cases) {
    auto d = parseDuration(wire(c.json), std::nullopt, c.unit);
    EXPECT_EQ(d ? std::optional(d->microseconds) : std::nullopt, c.microseconds) << c.json;
  }
  // A null gives the default passed in, and a Value that already holds a Duration comes back as it
  // is.
  EXPECT_EQ(parseDuration(Value(), Duration::fromSeconds(4)), Duration::fromSeconds(4));
  EXPECT_EQ(parseDuration(Value(Duration{42})), Duration{42});
}

TEST(DurationDecoders, DateTimeAndTimeOfDayReadExtensionValuesOnly) {
  test::RecordingSession session;
  auto control = session.build(R"({"_c": "DatePicker", "_i": 3, "text": "2024-01-01"})");
  ValueMap props;
  // The DateTime and TimeOfDay values are set through update, because a JSON string for them is
  // rejected by the getters, as the text property shows.
  props.set("when", Value(DateTime{1'700'000'000'000'000, true}));
  props.set("value", Value(TimeOfDay{13, 45}));
  control->update(props, false);

  auto when = getDateTime(*control, "when");
  ASSERT_TRUE(when);
  // 1 700 000 000 000 000 µs divided by 1000 gives the 1 700 000 000 000 ms checked here.
  EXPECT_EQ(when->toMSecsSinceEpoch(), 1'700'000'000'000);
  EXPECT_EQ(when->timeSpec(), Qt::LocalTime);
  EXPECT_EQ(getDateTime(*control, "missing"), std::nullopt);
  EXPECT_EQ(getTimeOfDay(*control), (TimeOfDay{13, 45}));
  // A string property is the wrong kind and throws, whereas a missing key gives nullopt.
  EXPECT_THROW(getDateTime(*control, "text"), ControlTypeError);

  auto other = session.build(R"({"_c": "TimePicker", "_i": 4, "value": "13:45"})");
  EXPECT_THROW(getTimeOfDay(*other), ControlTypeError);
  auto empty = session.build(R"({"_c": "TimePicker", "_i": 6})");
  // With value absent, the default passed in is returned.
  EXPECT_EQ(getTimeOfDay(*empty, TimeOfDay{1, 2}), (TimeOfDay{1, 2}));
}

}  // namespace
}  // namespace tundel
