/*
 * Implements the shared test helpers. A small recursive-descent reader turns a JSON-like literal
 * into a Value, and a recursive renderer turns a value or control subtree into one line of text.
 * Two recorders are also defined: one filters captured debug lines by prefix, and one logs which
 * controls notified their listeners. wire runs the reader over the whole text and refuses anything
 * left after the value; wireMap also requires that value to be a map. The reader keeps one cursor
 * into a borrowed string_view, so the text must outlive the reader.
 */
#include "model_test_support.h"

#include <cctype>
#include <stdexcept>

namespace tundel::test {

namespace {

// Every helper advances pos_ past exactly what it consumed. fail reports pos_, so error positions
// are offsets into the original literal.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Only whitespace may follow the single value. For "1 2", the number stops at offset 1 and
  // skipSpace moves to 2, which is not the end, so it fails with "trailing text" at 2.
  Value readAll() {
    Value v = read();
    skipSpace();
    if (pos_ != text_.size()) fail("trailing text");
    return v;
  }

 private:
  // The message carries the cursor offset and the whole literal, so a broken test literal can be
  // located from the exception alone.
  [[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument("bad test literal (" + what + ") at " + std::to_string(pos_) + ": " +
                                std::string(text_));
  }
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // Whitespace is skipped even when the match fails. A false return leaves pos_ after that
  // whitespace but never consumes another character.
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected ") + c);
  }
  // substr clamps at the end of the text, so a keyword cut short by the end of input simply does
  // not match.
  bool word(std::string_view w) {
    skipSpace();
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  // A backslash makes the next character literal without translating it. For example, \" yields a
  // quote and \n yields a plain n, not a newline.
  std::string readString() {
    expect('"');
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
      out += text_[pos_++];
    }
    expect('"');
    return out;
  }
  // Dispatches on the first non-space character: a brace, a bracket, a quote, a keyword, or else a
  // run of number characters.
  Value read() {
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end");
    char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      ValueMap map;
      // An empty map or list closes immediately, so "{}" and "[]" never try to read a key or an
      // item.
      if (take('}')) return map;
      do {
        std::string key = readString();
        expect(':');
        map.set(std::move(key), read());
      } while (take(','));
      expect('}');
      return map;
    }
    if (c == '[') {
      ++pos_;
      ValueList list;
      if (take(']')) return list;
      do list.push_back(read());
      while (take(','));
      expect(']');
      return list;
    }
    if (c == '"') return readString();
    if (word("true")) return true;
    if (word("false")) return false;
    if (word("null")) return nullptr;
    // Gathers the longest run of digits and +-.eE. For example, "2.5" and "1e3" contain '.' or 'e'
    // and become doubles, while "-3" becomes the integer -3.
    size_t start = pos_;
    while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
                                   std::string_view("+-.eE").find(text_[pos_]) != std::string_view::npos))
      ++pos_;
    std::string number(text_.substr(start, pos_ - start));
    // A character that starts no known form, such as a bare letter, leaves the run empty and is
    // reported here.
    if (number.empty()) fail("unexpected character");
    if (number.find_first_of(".eE") != std::string::npos) return std::stod(number);
    return static_cast<int64_t>(std::stoll(number));
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Writes controls as Type#id{key: value, ...} with properties in their stored order, lists as [a,
// b] and maps as {k: v}, recursing into each item. Any other value falls back to its debugString.
void render(std::string& out, const Value& value) {
  // asControl yields a pointer to the held ControlRef, hence the double dereference.
  if (auto control = value.asControl()) {
    const Control& c = **control;
    out += c.type() + "#" + std::to_string(c.id()) + "{";
    bool first = true;
    for (const auto& [key, item] : c.properties()) {
      if (!first) out += ", ";
      first = false;
      out += key + ": ";
      render(out, item);
    }
    out += "}";
  } else if (auto list = value.asList()) {
    out += "[";
    for (size_t i = 0; i < list->size(); ++i) {
      if (i) out += ", ";
      render(out, (*list)[i]);
    }
    out += "]";
  } else if (auto map = value.asMap()) {
    out += "{";
    bool first = true;
    for (const auto& [key, item] : *map) {
      if (!first) out += ", ";
      first = false;
      out += key + ": ";
      render(out, item);
    }
    out += "}";
  } else {
    out += value.debugString();
  }
}

}  // namespace

Value wire(std::string_view json) { return JsonReader(json).readAll(); }

// Returns a copy of the parsed map. A literal whose top level is a list or scalar throws instead.
ValueMap wireMap(std::string_view json) {
  Value v = wire(json);
  if (!v.isMap()) throw std::invalid_argument("test literal is not a map");
  return *v.asMap();
}

std::string treeText(const Value& value) {
  std::string out;
  render(out, value);
  return out;
}

// Wraps the control in a Value so the same renderer handles the root and its nested controls.
std::string treeText(const ControlRef& control) { return treeText(Value(control)); }

// Copies the matching lines in recording order; the recorded lines themselves are left unchanged.
std::vector<std::string> DebugLines::startingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (std::string_view(line).starts_with(prefix)) out.push_back(line);
  return out;
}

// The name is built once, when watching starts. The listener captures this, so the log must
// outlive any notification from the watched control. Repeated notifications append repeated names
// until take() empties the log.
void NotificationLog::watch(const ControlRef& control) {
  std::string name = control->type() + "#" + std::to_string(control->id());
  control->addListener([this, name] { seen_.push_back(name); });
}

}  // namespace tundel::test
