/*
 * Runs formatAppErrorMessage over a table of cases, each under its own trace name so a failure
 * shows which case broke. The cases fix the rules: the first line of the text fills {message}, the
 * rest fills {details}, trailing white space is dropped, "\r\n" ends a line but a lone "\r" does
 * not, and an empty {details} takes the line breaks before it away with it.
 */
#include "tundel/backend/app_error_message.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

TEST(FormatAppErrorMessage, FillsTheTemplate) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> appTemplate;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"empty text", "", std::nullopt, ""},
      {"one line: no details, no trailing breaks", "Boom", std::nullopt, "The application encountered an error: Boom"},
      {"details after the first line", "Boom\nat a\nat b", std::nullopt,
       "The application encountered an error: Boom\n\nat a\nat b"},
      {"carriage returns split lines too", "Boom\r\nat a", std::nullopt,
       "The application encountered an error: Boom\n\nat a"},
      {"trailing white space goes", "Boom\nat a  \n\n", std::nullopt,
       "The application encountered an error: Boom\n\nat a"},
      {"own template", "Boom\nat a", "Oops ({message})\n{details}", "Oops (Boom)\nat a"},
      {"own template without details drops the breaks before them", "Boom", "Oops: {message}\r\n\n{details}",
       "Oops: Boom"},
      {"template without placeholders", "Boom\nat a", "Something went wrong.", "Something went wrong."},
      {"placeholder in the middle", "Boom", "A {details} B {message}", "A  B Boom"},
      {"a lone carriage return is not a line end", "Boom", "A\r{details}B", "A\rB"},
      {"every empty placeholder goes with its breaks", "Boom", "A\n{details}\n\n{details}B", "AB"},
  };
  // With no template the default one applies, so "Boom\nat a" becomes "The application encountered
  // an error: Boom\n\nat a".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatAppErrorMessage(c.text, c.appTemplate), c.expected);
  }
}

}  // namespace
}  // namespace tundel
