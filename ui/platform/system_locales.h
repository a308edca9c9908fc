// The system's preferred locales, as language tags ("de-CH", "en-US"), for
// the whole process. Qt tells the application when they change; observers
// (an application resolving its locale) listen here instead of each
// filtering Qt's events.
#pragma once

#include "ui/foundation/change_notifier.h"

#include <QStringList>

namespace ui {

class SystemLocales final : public ChangeNotifier {
 public:
  static SystemLocales& instance();

  // Most preferred first; read from the system until set.
  const QStringList& languageTags() const { return tags_; }
  // Stores the list and notifies when it differs (the platform reporting a
  // change; tests standing in for it).
  void setLanguageTags(QStringList tags);
  // Reads the list from the system again.
  void refresh();

 private:
  SystemLocales();
  QStringList tags_;
};

}  // namespace ui
