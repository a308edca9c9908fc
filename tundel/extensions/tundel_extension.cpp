/*
 * Runs the three extension lookups over an ordered list. One shared walker asks each extension in
 * turn and returns the first non-empty answer: a non-null pointer or an engaged optional. When no
 * extension answers, it returns an empty result. After every answer it checks that the list kept
 * its size and storage, and throws std::logic_error if not.
 */
#include "tundel/extensions/tundel_extension.h"

#include <stdexcept>

namespace tundel {
namespace {

// Walks the list, failing when an answer changed it: the iteration would
// then go on over freed or moved entries.
template <class Result, class Ask>
Result firstAnswer(const TundelExtensionList& extensions, Ask ask) {
  const size_t size = extensions.size();
  const auto* data = extensions.data();
  for (size_t i = 0; i < size; ++i) {
    // The shared_ptr copy keeps the extension alive through its own answer, even if that answer
    // drops the list's reference to it.
    const std::shared_ptr<TundelExtension> extension = data[i];
    Result result = ask(*extension);
    // A reallocation shows up as a new data pointer, even when the size ends where it began.
    if (extensions.size() != size || extensions.data() != data)
      throw std::logic_error("The extension list changed during a lookup");
    // An empty result tests false, so the walk goes on to the next extension; the first truthy
    // result is returned unchanged.
    if (result) return result;
  }
  return Result{};
}

}  // namespace

std::shared_ptr<const ui::Widget> createWidget(const TundelExtensionList& extensions, const ui::Key& key,
                                               const std::shared_ptr<Control>& control) {
  return firstAnswer<std::shared_ptr<const ui::Widget>>(
      extensions, [&](TundelExtension& e) { return e.createWidget(key, control); });
}

std::shared_ptr<TundelService> createService(const TundelExtensionList& extensions,
                                             const std::shared_ptr<Control>& control) {
  return firstAnswer<std::shared_ptr<TundelService>>(extensions,
                                                     [&](TundelExtension& e) { return e.createService(control); });
}

std::optional<ui::IconData> createIconData(const TundelExtensionList& extensions, int64_t code) {
  return firstAnswer<std::optional<ui::IconData>>(extensions,
                                                  [&](TundelExtension& e) { return e.createIconData(code); });
}

}  // namespace tundel
