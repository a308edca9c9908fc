// Formatters an editable runs over every edit (typing, paste, input-method
// commits) before it takes the new value: patterns that allow or deny
// characters, a length limit in characters (grapheme clusters), and
// capitalisation. They look at the inserted text, so a paste is filtered or
// cut like typing. Next: editable_text.h.
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/widgets/editing/text_editing_value.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace ui {

class TextInputFormatter {
 public:
  virtual ~TextInputFormatter() = default;
  virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                            const TextEditingValue& newValue) const = 0;
};
using TextInputFormatterRef = std::shared_ptr<const TextInputFormatter>;

// Keeps only what matches `pattern` (allow) or removes what matches (deny),
// putting `replacement` in place of each removed stretch.
class FilteringTextInputFormatter final : public TextInputFormatter {
 public:
  FilteringTextInputFormatter(QRegularExpression pattern, bool allow, QString replacement = {})
      : pattern_(std::move(pattern)), allow_(allow), replacement_(std::move(replacement)) {}
  TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const override;

 private:
  QRegularExpression pattern_;
  bool allow_;
  QString replacement_;
};

// At most `maxLength` characters: an insertion is cut to what still fits
// (whole characters only); text already longer may still shrink.
class LengthLimitingTextInputFormatter final : public TextInputFormatter {
 public:
  explicit LengthLimitingTextInputFormatter(int maxLength) : maxLength_(maxLength) {}
  TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const override;

 private:
  int maxLength_;
};

class CapitalizationTextInputFormatter final : public TextInputFormatter {
 public:
  explicit CapitalizationTextInputFormatter(TextCapitalization mode) : mode_(mode) {}
  TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const override;

 private:
  TextCapitalization mode_;
};

// The number of characters (grapheme clusters) in `text`.
int characterCount(const QString& text);

// Runs `formatters` in order.
TextEditingValue applyFormatters(const std::vector<TextInputFormatterRef>& formatters,
                                 const TextEditingValue& oldValue, TextEditingValue newValue);

}  // namespace ui
