#include "tundel/transport/frame_reader.h"

#include <QtEndian>

namespace tundel {

void FrameReader::append(QByteArrayView chunk) {
  if (failed_ || chunk.isEmpty()) return;
  buffer_.append(chunk);
}

FrameReader::Status FrameReader::next(QByteArray& packet) {
  if (failed_) return Status::tooLarge;

  // 1. The length prefix, once enough bytes are there.
  if (!pending_) {
    if (buffer_.size() - offset_ < kFrameHeaderLength) {
      compact();
      return Status::needMore;
    }
    const uint32_t length = qFromLittleEndian<quint32>(buffer_.constData() + offset_);
    offset_ += kFrameHeaderLength;
    pending_ = length;
    if (length > maxPacketLength_) {
      // Keep the refused length for the error text; drop the buffered bytes.
      failed_ = true;
      buffer_.clear();
      offset_ = 0;
      return Status::tooLarge;
    }
  }

  // 2. The body, once all of it is there.
  const qsizetype length = *pending_;
  if (buffer_.size() - offset_ < length) {
    compact();
    return Status::needMore;
  }
  if (offset_ == 0 && buffer_.size() == length) {
    packet = std::move(buffer_);  // the common case of one packet per chunk: no copy
    buffer_ = QByteArray();
  } else {
    packet = buffer_.mid(offset_, length);
    offset_ += length;
    if (offset_ == buffer_.size()) {
      buffer_.clear();
      offset_ = 0;
    }
  }
  pending_.reset();
  return Status::packet;
}

void FrameReader::compact() {
  // Called only while waiting for more, so the bytes moved are less than one
  // packet and a long packet arriving in many chunks is moved at most once.
  if (offset_ == 0) return;
  buffer_.remove(0, offset_);
  offset_ = 0;
}

QByteArray FrameReader::lengthPrefix(uint32_t length) {
  QByteArray prefix(kFrameHeaderLength, Qt::Uninitialized);
  qToLittleEndian<quint32>(length, prefix.data());
  return prefix;
}

}  // namespace tundel
