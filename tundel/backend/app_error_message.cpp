#include "tundel/backend/app_error_message.h"

#include <vector>

namespace tundel {
namespace {

// Lines end at "\r\n", "\n" or "\r"; a final line end adds no empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& with) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + with.size())) {
    text.replace(at, placeholder.size(), with);
  }
}

// Removes every placeholder together with the line ends ("\n" or "\r\n")
// right before it, so that an empty section leaves no blank lines behind.
void removeWithLeadingLineEnds(std::string& text, const std::string& placeholder) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    size_t start = at;
    while (start > 0 && text[start - 1] == '\n') {
      --start;
      if (start > 0 && text[start - 1] == '\r') --start;
    }
    text.erase(start, at + placeholder.size() - start);
    at = start;
  }
}

}  // namespace

std::string formatAppErrorMessage(const std::string& text, const std::optional<std::string>& appErrorMessage) {
  if (text.empty()) return {};
  const std::vector<std::string> lines = splitLines(text);
  const std::string message = lines.empty() ? std::string() : lines.front();
  std::string details;
  if (lines.size() >= 2) {
    for (size_t i = 1; i < lines.size(); ++i) {
      if (i > 1) details += '\n';
      details += lines[i];
    }
  }

  std::string result = appErrorMessage.value_or(kDefaultAppErrorMessage);
  replaceAll(result, "{message}", message);
  if (!details.empty()) {
    replaceAll(result, "{details}", details);
  } else {
    removeWithLeadingLineEnds(result, "{details}");
  }
  const size_t end = result.find_last_not_of(" \t\r\n\f\v");
  result.erase(end == std::string::npos ? 0 : end + 1);
  return result;
}

}  // namespace tundel
