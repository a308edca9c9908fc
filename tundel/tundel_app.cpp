/*
 * Keeps one TundelBackend session per TundelApp state, made on the first build and disposed with
 * the state, and places it above the page's ControlWidget through a TundelBackendScope.
 */
#include "tundel/tundel_app.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/widgets/control_widget.h"

namespace tundel {
namespace {

class TundelAppState final : public ui::State<TundelApp> {
 public:
  void dispose() override {
    if (session_) session_->dispose();
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    // Later builds reuse the session even if the widget's options change.
    if (!session_) createSession(context);
    return ui::make<TundelBackendScope>({
        .backend = session_,
        .child = ui::make<ControlWidget>({.control = session_->page()}),
    });
  }

 private:
  void createSession(ui::BuildContext& context) {
    TundelBackendOptions options = widget().props.options;
    // The parent is held weakly, so this session does not keep the enclosing one alive.
    if (TundelBackend* parent = TundelBackend::of(context)) options.parentBackend = parent->weak_from_this();
    session_ = TundelBackend::create(std::move(options));
    if (widget().props.onBackendCreated) widget().props.onBackendCreated(session_);
  }

  std::shared_ptr<TundelBackend> session_;
};

}  // namespace

std::unique_ptr<ui::StateBase> TundelApp::createState() const { return std::make_unique<TundelAppState>(); }

}  // namespace tundel
