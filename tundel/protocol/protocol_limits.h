// Limits on what the client accepts from the wire, checked before anything
// is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tundel {

struct ProtocolLimits {
  // Nesting of lists and maps in one message; deeper input is refused, so a
  // small hostile packet cannot exhaust the stack when the value is freed.
  // Within one control's properties, patches that move or add values keep
  // to the same nesting (a control's own properties start again at 1).
  static constexpr size_t maxNestingDepth = 512;
  // Controls from the root to the deepest one, the root included. A patch
  // operation or update that would go deeper is refused with a debug line
  // and leaves the tree as it was; one message cannot nest deeper anyway.
  static constexpr size_t maxControlDepth = 256;
  // Nodes of one patch's tree index (the places its operations address); a
  // larger index refuses the patch before more is stored.
  static constexpr size_t maxPatchTreeNodes = 1u << 18;
  // Keys of one map and items of one list, as a message declares them or
  // as patches and updates grow them; more refuses the message, the patch
  // operation or the update's key (with a debug line).
  static constexpr size_t maxMapKeys = 1u << 20;
  static constexpr size_t maxListItems = 1u << 20;
  // Elements reserved up front for a declared list or map; more grow on
  // demand, so a declared length never allocates ahead of the bytes.
  static constexpr size_t maxReservedElements = 1024;
  // The largest packet a peer may announce. A larger length is refused
  // before anything of the packet is buffered, so a bad prefix cannot make
  // the client allocate without bound; the connection ends. Before the
  // registration answer that is an error on the boot screen (a reconnect
  // would only get the same first page), afterwards a reconnect.
  static constexpr uint32_t maxPacketLength = 256u * 1024u * 1024u;
  // Messages the session holds until it is registered (events, updates,
  // answers to method calls). Past it a new message is refused with a debug
  // line; those already queued still go out after the registration.
  static constexpr size_t maxQueuedMessages = 4096;
  // Method calls from the backend waiting for their answer at one time; a
  // call past it is answered at once with an error.
  static constexpr size_t maxPendingMethodCalls = 1024;
  // The longest a method call may stay unanswered, whatever time-out it
  // asks for (a handler may wait for the user, so this is long); it is then
  // answered with an error, and a late result is dropped.
  static constexpr int64_t maxMethodCallSeconds = 3600;
  // Largest string, binary or array length the msgpack format can express.
  static constexpr uint64_t maxMsgpackLength = 0xFFFFFFFFull;
};

}  // namespace tundel
