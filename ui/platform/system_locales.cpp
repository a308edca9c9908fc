/*
 * Holds the process's preferred language tags, read from QLocale on first use. A filter on the
 * application object calls refresh() on each LocaleChange event, and listeners are notified only
 * when the list actually differs.
 */
#include "ui/platform/system_locales.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>

namespace ui {
namespace {

// Qt announces a new system locale to the application object.
class LocaleChangeFilter final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
      SystemLocales::instance().refresh();
    return false;
  }
};

}  // namespace

SystemLocales& SystemLocales::instance() {
  static SystemLocales locales;
  return locales;
}

// With no application object yet, no filter is installed; the app owns the filter once it is
// parented. Changes then arrive only through refresh() or setLanguageTags().
SystemLocales::SystemLocales() : tags_(QLocale::system().uiLanguages()) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    auto* filter = new LocaleChangeFilter;
    filter->setParent(app);
    app->installEventFilter(filter);
  }
}

void SystemLocales::setLanguageTags(QStringList tags) {
  if (tags == tags_) return;
  tags_ = std::move(tags);
  notifyListeners();
}

void SystemLocales::refresh() { setLanguageTags(QLocale::system().uiLanguages()); }

}  // namespace ui
