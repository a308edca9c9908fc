// FrameReader: splits a socket's byte stream into packets, each preceded by
// its length as an unsigned 32-bit little-endian integer. Stream-shaped: feed
// chunks as they arrive and take packets while there are any; "need more" is
// not an error. Used by socket_backend_channel.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "tundel/protocol/protocol_limits.h"

#include <cstdint>
#include <optional>

namespace tundel {

inline constexpr uint32_t kMaxPacketLength = ProtocolLimits::maxPacketLength;

// Size of the length prefix in front of every packet.
inline constexpr int kFrameHeaderLength = 4;

class FrameReader {
 public:
  enum class Status { packet, needMore, tooLarge };

  explicit FrameReader(uint32_t maxPacketLength = kMaxPacketLength) : maxPacketLength_(maxPacketLength) {}

  // Appends received bytes. Ignored once the reader has failed.
  void append(QByteArrayView chunk);

  // Takes the next whole packet into `packet` (Status::packet), or reports
  // that the rest has not arrived yet, or that the announced length exceeds
  // the maximum; the reader then stays failed.
  Status next(QByteArray& packet);

  // The length announced by the prefix being read, if one is pending (also
  // the refused length after Status::tooLarge).
  std::optional<uint32_t> pendingLength() const { return pending_; }

  // Whether bytes of an unfinished packet (or its prefix) are buffered.
  bool hasPartialPacket() const { return pending_.has_value() || buffer_.size() > offset_; }

  uint32_t maxPacketLength() const { return maxPacketLength_; }

  // The 4-byte prefix announcing a packet of `length` bytes.
  static QByteArray lengthPrefix(uint32_t length);

 private:
  void compact();

  QByteArray buffer_;
  qsizetype offset_ = 0;  // bytes of buffer_ already handed out
  std::optional<uint32_t> pending_;
  uint32_t maxPacketLength_;
  bool failed_ = false;
};

}  // namespace tundel
