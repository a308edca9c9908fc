// Which URLs a click may hand to the platform: web and mail links only.
#include "tundel/controls/client_actions.h"
#include "tundel/controls/url_opener.h"
#include "ui/foundation/debug_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tundel {
namespace {

// Records URLs instead of handing them to the platform.
class RecordingOpener final : public UrlOpener {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Only http, https and mailto are accepted, with the scheme in any case and something after it.
// Bare schemes, other schemes, relative paths and the empty string are refused.
TEST(UrlOpener, OpensWebAndMailLinksAndRefusesEverythingElse) {
  const struct {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://example.com/path?q=1#top", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:someone@example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"smb://host/share", false},
      {"ms-settings:privacy", false},
      {"/relative/path", false},
      {"https://", false},
      {"mailto:", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // A fresh opener and debug sink for each case keep results from leaking between cases.
    auto opener = std::make_shared<RecordingOpener>();
    ScopedUrlOpener scope(opener);
    std::vector<std::string> lines;
    // Each refusal writes exactly one debug line; an accepted URL writes none.
    ui::ScopedDebugPrintSink sink([&](std::string_view line) { lines.emplace_back(line); });
    // What a click's "url" goes through.
    openInBrowser(UrlTarget{c.url, std::nullopt});
    EXPECT_EQ(opener->opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    EXPECT_EQ(lines.size(), c.opens ? 0u : 1u) << c.url;
  }
}

}  // namespace
}  // namespace tundel
