/*
 * Turns the build-time setting texts into values and caches them in function-local statics.
 * hideWindowOnStart and extensions are computed once; bootScreenOptions caches only a successful
 * decode and runs it again after a failure.
 */
#include "app/tundel_generated.h"

#include "extensions/extension_list.h"
#include "tundel/protocol/json_value.h"
#include "tundel/protocol/protocol_error.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace app::tundel_generated {
namespace {

// Filled in by the application build.
constexpr std::string_view hideWindowOnStartText = "None";
constexpr std::string_view bootScreenOptionsText = "e30=";

}  // namespace

bool parseHideWindowOnStart(std::string_view text) {
  // The comparison ignores case: "True" or "TRUE" give true, while "None", "1" or "yes" give
  // false.
  return QByteArray(text.data(), qsizetype(text.size())).toLower() == "true";
}

tundel::ValueMap parseBootScreenOptions(std::string_view base64Text) {
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray(base64Text.data(), qsizetype(base64Text.size())),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw std::runtime_error("Boot screen options are not valid Base64");
  const QString text = QString::fromUtf8(*decoded);
  // Converting through QString and back changes the bytes when they are not valid UTF-8, so any
  // mismatch is rejected.
  if (text.toUtf8() != *decoded) throw std::runtime_error("Boot screen options are not valid UTF-8");
  tundel::Value value;
  try {
    value = tundel::valueFromJsonText(*decoded);
  } catch (const tundel::ProtocolError& e) {
    throw std::runtime_error(std::string("Boot screen options: ") + e.what());
  }
  // Valid JSON that is an array, string or number still throws here.
  if (!value.isMap()) throw std::runtime_error("Boot screen options must be a JSON object");
  return *value.asMap();
}

bool hideWindowOnStart() {
  static const bool value = parseHideWindowOnStart(hideWindowOnStartText);
  return value;
}

const tundel::ValueMap& bootScreenOptions() {
  // A failed decoding is not cached: every use reports it again.
  static std::optional<tundel::ValueMap> value;
  if (!value) value = parseBootScreenOptions(bootScreenOptionsText);
  return *value;
}

tundel::TundelExtensionList& extensions() {
  static tundel::TundelExtensionList list = extensions::applicationExtensions();
  return list;
}

}  // namespace app::tundel_generated
