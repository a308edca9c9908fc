// A registered session on a fresh Python test backend, shared by the tests
// that start from a running session.
#pragma once

#include "backend_test_support.h"

#include "../transport/channel_test_support.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {

class RunningSession : public ::testing::Test {
 protected:
  // A page with one view holding Text 11 ("a") and Text 12 ("b").
  static constexpr const char* kPagePatch = R"({"page_patch": {"views": [{"_c": "View", "_i": 10, "route": "/",
      "controls": [{"_c": "Text", "_i": 11, "value": "a"}, {"_c": "Text", "_i": 12, "value": "b"}]}]}})";

  void SetUp() override { start({}); }

  // Starts and registers a session made with `options`.
  void start(TundelBackendOptions options) {
    ASSERT_TRUE(backend.isReady()) << backend.transcript().toStdString();
    session = makeSession(backend.url(), std::move(options));
    startSession(*session);
    backend.ok("accept");
    backend.ok("register", kPagePatch);
    ASSERT_TRUE(transport_test::spinUntil([&] { return !session->isLoading(); }));
  }

  ControlRef control(int64_t id) const { return session->controlsIndex().get(id); }

  transport_test::DebugLines debug;
  TestBackendPeer backend;
  std::shared_ptr<TundelBackend> session;
};

}  // namespace tundel::backend_test
