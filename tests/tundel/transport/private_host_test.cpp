/*
 * Tests isPrivateAddress, which sorts a QHostAddress as private or not, and the coroutine
 * isPrivateHost. isPrivateHost takes a literal address or a host name to resolve, and throws
 * ChannelError naming the host when lookup fails. checkHost runs the coroutine to completion and
 * turns either result into a HostOutcome, so the tests can compare plain values.
 */
#include "tundel/transport/private_host.h"

#include "tundel/transport/channel_error.h"

#include <QHostAddress>
#include <QHostInfo>

#include <QCoroTask>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tundel {
namespace {

struct AddressCase {
  const char* address;
  bool isPrivate;
};

// The cases sit on both sides of each range's edges. IPv4 link-local and unspecified addresses
// count as not private, while IPv6 loopback and link-local count as private, even with a scope
// suffix.
TEST(PrivateAddress, NetworksAndTheirEdges) {
  const AddressCase cases[] = {
      {"127.0.0.1", true},   {"127.255.255.254", true}, {"10.0.0.1", true},        {"10.255.255.255", true},
      {"11.0.0.1", false},   {"172.16.0.1", true},      {"172.31.255.255", true},  {"172.15.255.255", false},
      {"172.32.0.1", false}, {"192.168.0.1", true},     {"192.168.255.255", true}, {"192.169.0.1", false},
      {"8.8.8.8", false},    {"0.0.0.0", false},        {"169.254.1.1", false},    {"::1", true},
      {"fe80::1", true},     {"fe80::abcd:1%lo", true}, {"fc00::1", false},        {"2001:db8::1", false},
      {"::", false},
  };
  for (const auto& c : cases) {
    QHostAddress address;
    // The parse has to succeed, or a mistyped case would quietly test the null address.
    ASSERT_TRUE(address.setAddress(QString::fromLatin1(c.address))) << c.address;
    EXPECT_EQ(isPrivateAddress(address), c.isPrivate) << c.address;
  }
}

// The outcome of isPrivateHost: the flag, or the error text.
struct HostOutcome {
  // Left empty when isPrivateHost threw.
  std::optional<bool> isPrivate;
  std::string error;
};

HostOutcome checkHost(const QString& host) {
  // Taking the host by value keeps a copy in the coroutine frame.
  auto run = [](QString host) -> QCoro::Task<HostOutcome> {
    try {
      // Awaited on its own line: g++ 12 mishandles co_await inside a braced
      // initializer.
      const bool isPrivate = co_await isPrivateHost(host);
      co_return HostOutcome{isPrivate, {}};
    } catch (const ChannelError& e) {
      co_return HostOutcome{std::nullopt, e.what()};
    }
  };
  return QCoro::waitFor(run(host));
}

TEST(PrivateHost, LiteralAddressesNeedNoLookup) {
  EXPECT_EQ(checkHost("127.0.0.1").isPrivate, true);
  EXPECT_EQ(checkHost("::1").isPrivate, true);
  EXPECT_EQ(checkHost("93.184.216.34").isPrivate, false);
}

// This relies on the machine resolving localhost to a loopback address.
TEST(PrivateHost, NamesAreResolved) { EXPECT_EQ(checkHost("localhost").isPrivate, true); }

TEST(PrivateHost, UnresolvableNameFailsWithItsName) {
  const HostOutcome outcome = checkHost("no-such-host.invalid");
  EXPECT_FALSE(outcome.isPrivate.has_value());
  EXPECT_EQ(outcome.error, "Cannot resolve host: no-such-host.invalid");
}

TEST(PrivateHost, Ipv6LoopbackThroughAName) {
  // Only where the machine has a name for ::1.
  for (const char* name : {"ip6-localhost", "ip6-loopback", "localhost6"}) {
    const QHostInfo info = QHostInfo::fromName(QString::fromLatin1(name));
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) continue;
    // Only a name whose first address is ::1 is a real test of IPv6 loopback reached through
    // resolution.
    if (info.addresses().first() != QHostAddress(QHostAddress::LocalHostIPv6)) continue;
    EXPECT_EQ(checkHost(QString::fromLatin1(name)).isPrivate, true) << name;
    return;
  }
  GTEST_SKIP() << "no host name resolves to ::1 first on this machine";
}

}  // namespace
}  // namespace tundel
