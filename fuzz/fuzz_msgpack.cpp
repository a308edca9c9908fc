// The msgpack decoder over any bytes: a value it accepts must encode again
// and read back to the same encoding (an exact round trip of what the
// client keeps, whatever the input's own encoding choices were).
#include "fuzz/fuzz_target.h"
#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/msgpack_encoder.h"
#include "tundel/protocol/protocol_error.h"

using namespace tundel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Value value;
  try {
    value = TundelMsgpackDecoder::decode(reinterpret_cast<const char*>(data), size);
  } catch (const ProtocolError&) {
    return 0;  // refused input is a correct answer
  }
  const QByteArray encoded = TundelMsgpackEncoder::encode(value);
  const QByteArray again = TundelMsgpackEncoder::encode(TundelMsgpackDecoder::decode(encoded));
  if (encoded != again) fuzzFailure("a decoded value does not survive an encode and decode round trip");
  return 0;
}
