/*
 * Drives downloadBytes against a local HTTP server and checks what comes back. A body under the
 * byte limit arrives intact. An error status, a body over the limit and a refused connection each
 * give an error message and no bytes. fetchInto runs the coroutine and writes its result through a
 * reference, and fetch waits until that optional is set, so each test gets a plain return value.
 */
#include "ui/platform/http_download.h"
#include "tests/ui/images/local_http_server.h"

#include <gtest/gtest.h>

#include <optional>

namespace ui {
namespace {

using testing::LocalHttpServer;

// A function, not a lambda called in place: a coroutine lambda's captures
// live in the lambda object, a temporary gone at the first suspension.
QCoro::Task<> fetchInto(QUrl url, int64_t maxBytes, std::optional<DownloadResult>& out) {
  out = co_await downloadBytes(std::move(url), maxBytes);
}

// result must stay alive until waitUntil returns, because fetchInto writes into it by reference
// whenever the download finishes.
std::optional<DownloadResult> fetch(QUrl url, int64_t maxBytes) {
  std::optional<DownloadResult> result;
  fetchInto(std::move(url), maxBytes, result);
  testing::waitUntil([&] { return result.has_value(); });
  return result;
}

TEST(HttpDownload, BodiesWithinTheLimitArriveAndEverythingElseIsAnError) {
  LocalHttpServer server;
  // big is 5000 bytes, five times the 1000-byte limit used below, while the ten bytes of /small
  // fit.
  const QByteArray big(5000, 'x');
  server.serve("/small", {200, "0123456789"});
  server.serve("/announced", {200, big});
  server.serve("/unannounced", {200, big, false});
  server.serve("/gone", {410, "gone"});

  struct Case {
    const char* path;
    std::string error;  // substring; empty: success
  };
  const Case cases[] = {
      {"/small", ""},
      {"/missing", "HTTP 404"},
      {"/gone", "HTTP 410"},
      {"/announced", "too large"},
      {"/unannounced", "too large"},
  };
  for (const Case& c : cases) {
    const auto result = fetch(server.url(c.path), 1000);
    // Stops this test here rather than dereferencing an empty optional below.
    ASSERT_TRUE(result) << c.path << ": no answer";
    if (c.error.empty()) {
      EXPECT_TRUE(result->ok()) << c.path << ": " << result->error;
      EXPECT_EQ(result->bytes, "0123456789") << c.path;
    } else {
      EXPECT_NE(result->error.find(c.error), std::string::npos) << c.path << ": " << result->error;
      EXPECT_TRUE(result->bytes.isEmpty()) << c.path;
    }
  }
}

TEST(HttpDownload, RefusedConnectionIsAnError) {
  QTcpServer closed;
  // Listening and then closing leaves a port number with no listener, so the request below is
  // expected to be refused.
  closed.listen(QHostAddress::LocalHost);
  const quint16 port = closed.serverPort();
  closed.close();
  const auto result = fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), 1000);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok());
}

}  // namespace
}  // namespace ui
