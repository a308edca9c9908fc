// ISO 8601 text of the protocol's date-time extension: written in UTC with
// milliseconds (and microseconds when not zero), read in the common forms.
#pragma once

#include "tundel/protocol/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace tundel {

// "2024-05-01T10:20:30.000+00:00"; the instant is always written in UTC.
// Every DateTime has a text, and parseIsoDateTime reads it back.
std::string formatIsoDateTime(const DateTime& dateTime);

// Reads "YYYY-MM-DD", optionally followed by "T" or a space and
// "HH:MM[:SS[.fraction]]", optionally followed by "Z" or an offset
// (+HH, +HHMM, +HH:MM). With an offset or "Z" the result is a UTC instant,
// without one a local time. Returns nothing for any other text, and for an
// instant outside what DateTime holds (years beyond about 290,000).
std::optional<DateTime> parseIsoDateTime(std::string_view text);

}  // namespace tundel
