/*
 * Converts between DateTime's signed microsecond count and ISO 8601 text, mapping calendar dates
 * to and from day counts with integer formulas. Formatting splits the count with floor division,
 * so instants before 1970 still get a valid time of day. Parsing walks the text with a fixed-width
 * Reader, checks the field ranges and computes the instant in 128-bit arithmetic. Results outside
 * int64 are rejected. A text without an offset is taken as a wall time in the system time zone and
 * resolved through Qt.
 */
#include "tundel/protocol/iso8601.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdint>
#include <cstdio>

namespace tundel {
namespace {

constexpr int64_t microsPerSecond = 1000000;
constexpr int64_t microsPerDay = 86400 * microsPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Floor division into 400-year eras, so negative years fall into the era below instead of
  // rounding toward zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct CivilDate {
  int64_t year;
  unsigned month, day;
};

// Inverse of daysFromCivil: 0 gives 1970-01-01, and -1 gives 1969-12-31.
CivilDate civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Division that rounds toward minus infinity: floorDiv(-7, 2) is -4, where -7 / 2 is -3.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

using Wide = __int128;

// The instant, when it fits the microsecond count of a DateTime.
std::optional<DateTime> instant(Wide micros, bool isUtc) {
  // Out-of-range counts give nothing instead of being narrowed.
  if (micros < INT64_MIN || micros > INT64_MAX) return std::nullopt;
  return DateTime{static_cast<int64_t>(micros), isUtc};
}

// A cursor over the text that reads fixed-width digit groups.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool atEnd() const { return pos >= text.size(); }
  char peek() const { return atEnd() ? '\0' : text[pos]; }
  bool accept(char c) {
    if (peek() != c) return false;
    ++pos;
    return true;
  }
  bool digits(size_t count, int64_t& out) {
    // Exactly count digits are required; on failure pos does not move.
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
      char c = text[pos + i];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
  }
};

}  // namespace

std::string formatIsoDateTime(const DateTime& dateTime) {
  // Split without forming days * microsPerDay, which leaves int64 for the
  // earliest instants.
  const int64_t micros = dateTime.microsecondsSinceEpoch;
  const int64_t days = floorDiv(micros, microsPerDay);
  // Example: micros -1 gives days -1 and inDay 86399999999, so the text reads
  // 1969-12-31T23:59:59.999999.
  int64_t inDay = micros % microsPerDay;
  if (inDay < 0) inDay += microsPerDay;
  const CivilDate date = civilFromDays(days);
  const int hour = static_cast<int>(inDay / (3600 * microsPerSecond));
  inDay %= 3600 * microsPerSecond;
  const int minute = static_cast<int>(inDay / (60 * microsPerSecond));
  inDay %= 60 * microsPerSecond;
  const int second = static_cast<int>(inDay / microsPerSecond);
  const int fraction = static_cast<int>(inDay % microsPerSecond);

  char year[24];  // sign and up to 19 digits
  // Years 0 to 9999 take four digits. Other years take a sign and six digits, e.g. 12345 as
  // +012345 and -1 as -000001, which is the form the parser expects after a sign.
  if (date.year >= 0 && date.year <= 9999)
    std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(date.year));
  else
    std::snprintf(year, sizeof year, "%c%06lld", date.year < 0 ? '-' : '+',
                  static_cast<long long>(date.year < 0 ? -date.year : date.year));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s-%02u-%02uT%02d:%02d:%02d.%03d", year, date.month, date.day, hour, minute,
                second, fraction / 1000);
  std::string out = buf;
  // Sub-millisecond digits are appended only when they are not zero: a fraction of 999999 writes
  // .999 and then 999.
  if (fraction % 1000 != 0) {
    std::snprintf(buf, sizeof buf, "%03d", fraction % 1000);
    out += buf;
  }
  out += "+00:00";
  return out;
}

std::optional<DateTime> parseIsoDateTime(std::string_view text) {
  Reader r{text};
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
  int sign = 1;
  if (r.accept('-')) sign = -1;
  else r.accept('+');
  // A leading sign requires six year digits; a year without a sign requires exactly four.
  const size_t yearDigits = sign == 1 && r.pos == 0 ? 4 : 6;
  if (!r.digits(yearDigits, year)) return std::nullopt;
  year *= sign;
  if (!r.accept('-') || !r.digits(2, month) || !r.accept('-') || !r.digits(2, day)) return std::nullopt;

  // Without a time part, hour, minute and second stay 0, which is midnight.
  if (r.accept('T') || r.accept('t') || r.accept(' ')) {
    if (!r.digits(2, hour) || !r.accept(':') || !r.digits(2, minute)) return std::nullopt;
    if (r.accept(':')) {
      if (!r.digits(2, second)) return std::nullopt;
      if (r.accept('.') || r.accept(',')) {
        // Up to six fraction digits count; further ones are dropped.
        int64_t scale = 100000;
        size_t count = 0;
        while (!r.atEnd() && r.peek() >= '0' && r.peek() <= '9') {
          // scale steps down from 100000, so .5 yields 500000 and .1234567 yields 123456.
          if (count < 6) micros += (r.peek() - '0') * scale;
          scale /= 10;
          ++count;
          ++r.pos;
        }
        if (count == 0) return std::nullopt;
      }
    }
  }

  bool isUtc = false;
  int64_t offsetMinutes = 0;
  if (r.accept('Z') || r.accept('z')) {
    isUtc = true;
  } else if (r.peek() == '+' || r.peek() == '-') {
    const int offsetSign = r.peek() == '-' ? -1 : 1;
    ++r.pos;
    int64_t oh = 0, om = 0;
    if (!r.digits(2, oh)) return std::nullopt;
    if (r.accept(':')) {
      if (!r.digits(2, om)) return std::nullopt;
    } else if (!r.atEnd() && !r.digits(2, om)) {
      return std::nullopt;
    }
    isUtc = true;
    offsetMinutes = offsetSign * (oh * 60 + om);
  }
  // Any trailing characters make the whole text invalid.
  if (!r.atEnd()) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 || minute > 59 || second > 59)
    return std::nullopt;

  // Wide arithmetic: a six-digit year is far outside what int64 microseconds
  // hold, and such a text is an error, never a wrapped instant.
  const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const Wide wall = Wide(days) * microsPerDay + ((hour * 60 + minute) * 60 + second) * microsPerSecond + micros;
  // The offset is subtracted: 10:00+05:30 becomes 04:30 UTC.
  if (isUtc) return instant(wall - Wide(offsetMinutes) * 60 * microsPerSecond, true);
  // The wall time itself must fit int64 before the narrowing cast below.
  if (!instant(wall, false)) return std::nullopt;

  // A local time: find the instant whose local reading is this wall time.
  const int64_t wallMicros = static_cast<int64_t>(wall);
  // Reading the wall count as UTC only serves to split it into date and time fields, which the
  // next line reinterprets in the system zone.
  const QDateTime asUtc = QDateTime::fromMSecsSinceEpoch(floorDiv(wallMicros, 1000), QTimeZone::utc());
  const QDateTime local(asUtc.date(), asUtc.time(), QTimeZone::systemTimeZone());
  // A wall time that Qt reports as invalid in the system zone yields nothing.
  if (!local.isValid()) return std::nullopt;
  // QDateTime keeps only milliseconds, so the remainder is added back. Floor division keeps it
  // within 0..999: -1500 gives -2 milliseconds and a remainder of 500.
  const int64_t subMillis = wallMicros - floorDiv(wallMicros, 1000) * 1000;
  return instant(Wide(local.toMSecsSinceEpoch()) * 1000 + subMillis, false);
}

}  // namespace tundel
