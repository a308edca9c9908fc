// The session selectors rebuild their builder only when what they select
// changes, not on every notification of the session.
#include "tundel/backend/tundel_backend.h"
#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/widgets/tundel_store.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include "../transport/channel_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

TEST(TundelStore, PageSizeBuildersRebuildOnlyWhenTheSizeChanges) {
  auto session = TundelBackend::create({});
  int builds = 0;
  ui::Size seen;
  ui::TestHost host({200, 100});
  host.pumpWidget(ui::make<TundelBackendScope>({
      .backend = session,
      .child = withPageSize([&](ui::BuildContext&, const PageSizeViewModel& model) {
        ++builds;
        seen = model.pageSize;
        return ui::SizedBox::shrink();
      }),
  }));
  EXPECT_EQ(builds, 1);

  // Another notification of the session: nothing to rebuild.
  session->updateMedia(PageMediaData{.devicePixelRatio = 2});
  host.pump();
  EXPECT_EQ(builds, 1);

  session->updatePageSize({640, 480});
  ASSERT_TRUE(transport_test::spinUntil([&] {
    host.pump();
    return builds == 2;
  }));
  EXPECT_EQ(seen, (ui::Size{640, 480}));
  session->dispose();
}

}  // namespace
}  // namespace tundel
