/*
 * Turns JSON text into a Value. Qt parses the text, and the CBOR form of the resulting document is
 * then walked, so its integer and double types map straight onto Value's. Parse errors surface as
 * ProtocolError carrying Qt's message.
 */
#include "tundel/protocol/json_value.h"

#include "tundel/protocol/protocol_error.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tundel {
namespace {

// Qt's JSON model is CBOR underneath, which tells integers from doubles.
Value fromCbor(const QCborValue& v) {
  switch (v.type()) {
    case QCborValue::Integer: return Value(static_cast<int64_t>(v.toInteger()));
    case QCborValue::Double: return Value(v.toDouble());
    case QCborValue::True: return Value(true);
    case QCborValue::False: return Value(false);
    case QCborValue::String: return Value(v.toString().toStdString());
    case QCborValue::Array: {
      ValueList list;
      for (const QCborValue& item : v.toArray()) list.push_back(fromCbor(item));
      return Value(std::move(list));
    }
    case QCborValue::Map: {
      ValueMap map;
      const QCborMap cbor = v.toMap();
      // Keys are converted to text and the entries are set one by one.
      for (auto it = cbor.begin(); it != cbor.end(); ++it) map.set(it.key().toString().toStdString(), fromCbor(it.value()));
      return Value(std::move(map));
    }
    // JSON null, like any other CBOR type not listed above, becomes a default-constructed Value.
    default: return Value();
  }
}

}  // namespace

Value valueFromJsonText(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError)
    throw ProtocolError("Invalid JSON: " + error.errorString().toStdString());
  // A document that is not an object is read as its array.
  return fromCbor(QCborValue::fromJsonValue(document.isObject() ? QJsonValue(document.object())
                                                                : QJsonValue(document.array())));
}

}  // namespace tundel
