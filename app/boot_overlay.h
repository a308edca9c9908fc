// BootOverlay: the full-window boot screen above the application until the
// session first reports ready; then it fades out over "fade_out_duration"
// (letting pointer events through meanwhile) and is gone for good. Later
// statuses are the page's and views' boot screens' business.
#pragma once

#include "tundel/boot_status.h"
#include "tundel/extensions/tundel_extension.h"
#include "tundel/protocol/value.h"
#include "ui/framework/state.h"

namespace app {

class BootOverlay final : public ui::StatefulWidget {
 public:
  struct Props {
    // Not owned; outlives the overlay.
    tundel::BootStatusNotifier* bootStatus = nullptr;
    tundel::ValueMap options = {};
    tundel::TundelExtensionList extensions = {};
    ui::Key key = {};
  };
  explicit BootOverlay(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace app
