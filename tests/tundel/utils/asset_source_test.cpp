#include "tundel/utils/asset_source.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tundel {
namespace {

TEST(AssetSource, ResolvesAgainstThePageUrlAndTheAssetsDirectory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string assets = QDir(dir.path()).absolutePath().toStdString();
  const std::string existing = assets + "/logo.png";
  QFile file(QString::fromStdString(existing));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  const struct {
    const char* name;
    std::string src, pageUrl, assetsDir;
    AssetSource expected;
  } cases[] = {
      {"a URL stays", "https://example.com/a.png", "tcp://127.0.0.1:8550", assets,
       {"https://example.com/a.png", false}},
      {"an existing file stays", existing, "http://localhost:8550/app", "", {existing, true}},
      {"a drive letter is no scheme", "C:/pics/a.png", "http://h:1/app", assets, {assets + "/C:/pics/a.png", true}},
      {"under the page's path", "images/a.png", "http://localhost:8550/app", "",
       {"http://localhost:8550/app/images/a.png", false}},
      {"a leading slash still joins the page's path", "/a.png", "http://localhost:8550/my%20app/", "",
       {"http://localhost:8550/my%20app/a.png", false}},
      {"an authority is a URL", "//cdn.example.com/a.png", "http://localhost:8550/app", "",
       {"//cdn.example.com/a.png", false}},
      {"under the assets directory", "/images\\a.png", "http://localhost:8550/app", assets,
       {assets + "/images/a.png", true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveAssetSource(c.src, c.pageUrl, c.assetsDir), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tundel
