// A socket's byte stream: the frame reader fed in chunks whose sizes come
// from the input, each packet read as a message or data frame, and each
// message body read as the session reads its action.
#include "fuzz/fuzz_target.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/transport/frame_reader.h"
#include "tundel/utils/decode_error.h"

#include <algorithm>

using namespace tundel;

namespace {

// Small enough that fuzzed prefixes announce packets the reader completes.
constexpr uint32_t kMaxPacket = 1 << 16;

void readBody(const Message& message) {
  switch (message.action) {
    case MessageAction::registerClient: RegisterClientResponseBody::fromJson(message.body); break;
    case MessageAction::patchControl: PatchControlRequestBody::fromJson(message.body); break;
    case MessageAction::invokeControlMethod: InvokeMethodRequestBody::fromJson(message.body); break;
    case MessageAction::sessionCrashed: SessionCrashedBody::fromJson(message.body); break;
    case MessageAction::pythonOutput: PythonOutputBody::fromJson(message.body); break;
    case MessageAction::controlEvent:
    case MessageAction::updateControl: break;  // only the client sends these
  }
}

void readPacket(const QByteArray& packet) {
  try {
    if (!packet.isEmpty() && packet[0] == char(PacketType::dataFrame)) {
      decodeDataFramePacket(packet);
    } else {
      readBody(decodeMessagePacket(packet));
    }
  } catch (const ProtocolError&) {
  } catch (const DecodeError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the chunk size, so one stream arrives split in
  // every way the fuzzer likes.
  const size_t chunk = size_t(data[0]) + 1;
  FrameReader reader(kMaxPacket);
  QByteArray packet;
  for (size_t at = 1; at < size; at += chunk) {
    reader.append(QByteArrayView(reinterpret_cast<const char*>(data) + at, qsizetype(std::min(chunk, size - at))));
    for (;;) {
      const FrameReader::Status status = reader.next(packet);
      if (status == FrameReader::Status::packet) {
        readPacket(packet);
      } else if (status == FrameReader::Status::tooLarge) {
        if (!reader.pendingLength() || *reader.pendingLength() <= kMaxPacket) fuzzFailure("refused a packet within the limit");
        return 0;
      } else {
        break;
      }
    }
  }
  return 0;
}
