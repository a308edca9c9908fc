/*
 * Tests the text input formatters by giving formatEditUpdate an old value and the value as typed
 * or pasted, then comparing the text and collapsed caret it returns. check() runs a table of named
 * cases against one formatter, and each case's name appears in any failure message. The tests
 * cover the filtering formatter in allow and deny mode, the length limit counted in whole
 * characters, the capitalisation modes, and applyFormatters running a list in order.
 */
#include "ui/widgets/editing/text_input_formatter.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TextEditingValue at(QString text, int caret) { return {std::move(text), TextSelection::collapsed(caret), {}}; }

struct Case {
  const char* name;
  TextEditingValue before;
  TextEditingValue after;  // as typed or pasted
  QString expectedText;
  int expectedCaret;
};

void check(const TextInputFormatter& f, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const TextEditingValue out = f.formatEditUpdate(c.before, c.after);
    EXPECT_EQ(out.text, c.expectedText) << c.name;
    // Every expected result is a collapsed caret, so a case cannot express a range selection.
    EXPECT_EQ(out.selection, TextSelection::collapsed(c.expectedCaret)) << c.name;
  }
}

TEST(FilteringTextInputFormatter, AllowKeepsOnlyMatchesOfTheInsertion) {
  // true selects allow mode, where only matches of the pattern survive in the inserted text.
  const FilteringTextInputFormatter digits(QRegularExpression("[0-9]"), true);
  // In the middle paste "a2b3c" goes between "1" and "9", and only "23" is kept: "1239" with the
  // caret at 1 + 2 = 3. In the last case only the inserted "1" is checked, so the letters already
  // there stay.
  check(digits, {
                    {"typed digit", at("12", 2), at("123", 3), "123", 3},
                    {"typed letter", at("12", 2), at("12x", 3), "12", 2},
                    {"pasted mix in the middle", at("19", 1), at("1a2b3c9", 6), "1239", 3},
                    // Text the owner set is not the formatter's business.
                    {"existing text kept", at("ab", 2), at("ab1", 3), "ab1", 3},
                });
}

TEST(FilteringTextInputFormatter, DenyReplacesEachMatch) {
  // Deny mode with "_" as the replacement: each run matched by \s+ becomes one underscore, so "x
  // y\tz" (6 units) becomes "x_y_z" and the caret moves from 6 to 5.
  const FilteringTextInputFormatter noSpaces(QRegularExpression("\\s+"), false, "_");
  check(noSpaces, {
                      {"typed space", at("a", 1), at("a ", 2), "a_", 2},
                      {"pasted words", at("", 0), at("x  y\tz", 6), "x_y_z", 5},
                  });
}

TEST(LengthLimitingTextInputFormatter, CutsInsertionsToWholeCharacters) {
  // The limit of 5 counts characters. In the middle paste "abcd" leaves room for one, so only "X"
  // of "XYZ" is kept, "bcd" survives and the caret lands at 2. "abcd" plus one emoji is 5
  // characters in 6 units.
  const LengthLimitingTextInputFormatter limit(5);
  const QString smile = QString::fromUtf8("\U0001F600");
  check(limit, {
                   {"fits", at("abc", 3), at("abcd", 4), "abcd", 4},
                   {"full", at("abcde", 5), at("abcdef", 6), "abcde", 5},
                   {"paste cut to the room left", at("ab", 2), at("abXYZW", 6), "abXYZ", 5},
                   {"paste in the middle keeps the tail", at("abcd", 1), at("aXYZbcd", 4), "aXbcd", 2},
                   // A surrogate pair counts once and is never halved.
                   {"emoji counts as one", at("abcd", 4), at("abcd" + smile, 6), "abcd" + smile, 6},
                   {"emoji that does not fit", at("abcd" + smile, 6), at("abcd" + smile + smile, 8),
                    "abcd" + smile, 6},
                   {"deleting from too long text", at("abcdefg", 7), at("abcdef", 6), "abcdef", 6},
               });
  // Emoji inserted in front of one with the same leading UTF-16 unit: the
  // cut falls between whole emoji and the old one stays.
  const QString grin = QString::fromUtf8("\U0001F601");
  // With a limit of 3, "x" and the old emoji use 2, so only the first of the two inserted emoji
  // fits and the caret is at 1 + 2 = 3.
  check(LengthLimitingTextInputFormatter(3),
        {{"shared surrogate", at("x" + smile, 1), at("x" + grin + grin + smile, 5), "x" + grin + smile, 3}});
}

TEST(CapitalizationTextInputFormatter, CapitalisesWhatIsTyped) {
  check(CapitalizationTextInputFormatter(TextCapitalization::characters),
        {{"all", at("", 0), at("ab c", 4), "AB C", 4}});
  // Words mode raises the first letter of each word, and typing inside an existing word leaves
  // "Hell" as it is.
  check(CapitalizationTextInputFormatter(TextCapitalization::words),
        {{"word starts", at("", 0), at("hello big world", 15), "Hello Big World", 15},
         {"inside a word", at("Hel", 3), at("Hell", 4), "Hell", 4}});
  // Sentences mode raises the start and the letter after ". " or "! ", but the dot inside "v1.5"
  // does not start a sentence, so only the v is raised.
  check(CapitalizationTextInputFormatter(TextCapitalization::sentences),
        {{"sentence starts", at("", 0), at("one. two! three", 15), "One. Two! Three", 15},
         {"a dot inside a number", at("", 0), at("v1.5", 4), "V1.5", 4}});
}

TEST(TextInputFormatters, RunInOrder) {
  const std::vector<TextInputFormatterRef> formatters{
      std::make_shared<FilteringTextInputFormatter>(QRegularExpression("[a-z]"), true),
      std::make_shared<LengthLimitingTextInputFormatter>(3)};
  // Filtering first leaves room for letters the limit would otherwise count.
  const TextEditingValue out = applyFormatters(formatters, at("", 0), at("1a2b3c4d", 8));
  EXPECT_EQ(out.text, "abc");
}

}  // namespace
}  // namespace ui
