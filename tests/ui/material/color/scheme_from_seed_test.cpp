// Our tonal-spot schemes against the published material colour utilities,
// run through node (installed by `./dev setup`).
#include "ui/material/color/dynamic_scheme.h"

#include "tests/test_paths.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace ui::material {
namespace {

// Greys and the sRGB corners are where the solver leaves the gamut and the
// contrast rules start moving tones, so they are over-represented.
const std::vector<uint32_t> kSeeds = {
    0x6750A4, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x000000, 0xFFFFFF, 0x808080,
    0x7F7F7F, 0x3C3C3C, 0xC8C8C8, 0xFEFEFE, 0xF5F5F5, 0x010101, 0x0A0A0A, 0x4285F4, 0xB3261E, 0xFFEB3B,
    0x795548, 0x607D8B, 0x00BCD4, 0x2E7D32, 0xFF9800, 0x123456,
};

// The oracle names one role differently.
QString oracleName(SchemeRole role) {
  // Every other role is looked up under our own name.
  if (role == SchemeRole::onInverseSurface) return "inverseOnSurface";
  return schemeRoleName(role);
}

// Zero-padded to 8 hex digits so that failures show the full ARGB value, alpha included; for
// example, 0x1234 prints as "00001234".
QString hex(uint32_t argb) { return QString::number(argb, 16).rightJustified(8, '0'); }

// Passes the script, the library path and each seed in hex to node. Any failure is reported with
// ADD_FAILURE and gives an empty array, which the caller's size assertion then stops on.
QJsonArray runOracle() {
  const QString node = QStandardPaths::findExecutable("node");
  const QString library = sourcePath("third_party/material-color-utilities");
  if (node.isEmpty()) ADD_FAILURE() << "node is not on PATH; run ./dev setup";
  if (!QFileInfo::exists(library + "/index.js"))
    ADD_FAILURE() << "the colour oracle is missing from " << library.toStdString() << "; run ./dev setup";
  if (node.isEmpty() || !QFileInfo::exists(library + "/index.js")) return {};

  QStringList args = {sourcePath("tests/ui/material/color/scheme_oracle.mjs"), library};
  for (uint32_t seed : kSeeds) args << "0x" + QString::number(seed, 16);
  QProcess process;
  process.start(node, args);
  // Waits at most 60 s; a timeout or a nonzero exit code reports the oracle's stderr.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "the colour oracle failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

TEST(SchemeFromSeed, EveryRoleMatchesTheReferenceImplementation) {
  const QJsonArray expected = runOracle();
  // Two schemes are expected per seed, one light and one dark.
  ASSERT_EQ(expected.size(), qsizetype(kSeeds.size() * 2)) << "the oracle answered for the wrong number of schemes";
  for (const QJsonValue& entry : expected) {
    const QJsonObject object = entry.toObject();
    const uint32_t seed = uint32_t(object["seed"].toInteger());
    const bool dark = object["dark"].toBool();
    const QJsonObject roles = object["roles"].toObject();
    // Seeds are given without alpha, so a fully opaque alpha byte is ORed in before building the
    // scheme.
    const DynamicScheme scheme = DynamicScheme::tonalSpot(0xFF000000u | seed, dark);
    // Checks every role index from 0 to kSchemeRoleCount − 1 against the oracle's value for that
    // role.
    for (std::size_t i = 0; i < kSchemeRoleCount; ++i) {
      const SchemeRole role = SchemeRole(i);
      const uint32_t want = uint32_t(roles[oracleName(role)].toInteger());
      EXPECT_EQ(hex(scheme.argb(role)).toStdString(), hex(want).toStdString())
          << "seed " << hex(seed).toStdString() << (dark ? " dark " : " light ") << schemeRoleName(role);
    }
  }
}

}  // namespace
}  // namespace ui::material
