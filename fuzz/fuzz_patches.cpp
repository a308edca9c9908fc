// Patches applied to a live control tree, one after another, as the
// session applies them: the input is a msgpack list of [control id, patch].
// Every input starts from the same small page.
#include "fuzz/fuzz_target.h"
#include "tundel/models/control.h"
#include "tundel/models/control_error.h"
#include "tundel/models/control_session.h"
#include "tundel/protocol/json_value.h"
#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/protocol_error.h"

using namespace tundel;

namespace {

class SilentSession final : public ControlSession {
 public:
  void sendControlEvent(int64_t, const std::string&, const Value&) override {}
  void sendUpdateControl(int64_t, const ValueMap&) override {}
};

constexpr const char* kPage = R"({"_c": "Page", "_i": 1, "route": "/", "views": [
  {"_c": "View", "_i": 2, "route": "/", "controls": [
    {"_c": "Text", "_i": 3, "value": "a", "style": {"size": 12, "color": "red"}},
    {"_c": "Column", "_i": 4, "spacing": 8, "controls": [
      {"_c": "Text", "_i": 5, "value": "b"},
      {"_c": "Container", "_i": 6, "content": {"_c": "Text", "_i": 7, "value": "c"},
       "padding": [1, 2, 3, 4], "data": [1, {"_c": "Text", "_i": 8}]}]}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Value input;
  try {
    input = TundelMsgpackDecoder::decode(reinterpret_cast<const char*>(data), size);
  } catch (const ProtocolError&) {
    return 0;
  }
  const ValueList* patches = input.asList();
  if (!patches) return 0;

  SilentSession session;
  ControlRef page = Control::fromMap(*valueFromJsonText(kPage).asMap(), session);
  for (const Value& item : *patches) {
    const ValueList* pair = item.asList();
    if (!pair || pair->size() != 2 || !(*pair)[0].asInt()) continue;
    ControlRef target = session.controlsIndex().get(*(*pair)[0].asInt());
    if (!target) continue;
    try {
      target->applyPatch((*pair)[1]);
    } catch (const ControlError&) {
    } catch (const ProtocolError&) {
    }
  }
  // Reading the whole tree back visits whatever the patches built.
  page->toMap();
  return 0;
}
