/*
 * Tests TundelMsgpackEncoder and TundelMsgpackDecoder against MessagePack. Encodings are compared
 * byte for byte with a Python reference script run as a child process, and decoded values are
 * compared with what msgpack-cxx's object model reads from the same bytes. Further tests check
 * that the encoder picks the smallest form, and that extension types 1 to 3 carry date-times,
 * times of day and durations as text. Others check that every wider form decodes, that each
 * truncation or malformed input throws ProtocolError with a fixed message, and that ProtocolLimits
 * bounds hold exactly at their edges.
 */
#include "tundel/models/control.h"
#include "tundel/models/control_session.h"
#include "tundel/protocol/iso8601.h"
#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/msgpack_encoder.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/protocol/protocol_limits.h"
#include "ui/foundation/debug_print.h"
#include "tests/test_paths.h"

#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <cstring>
#include <memory>

namespace tundel {
namespace {

// QByteArray::toHex gives lowercase hex, so expectations are written as lowercase hex text.
std::string hexOf(const QByteArray& bytes) { return bytes.toHex().toStdString(); }

ValueList repeated(size_t n, Value v) { return ValueList(n, v); }

// Keys "0" up to n-1, each mapped to its own index and appended in ascending order. Sizes such as
// 15, 16 and 65536 sit on MessagePack map header boundaries.
ValueMap numberedMap(int n) {
  ValueMap m;
  for (int i = 0; i < n; ++i) m.append(std::to_string(i), i);
  return m;
}

// python is an expression the reference script evaluates; value is the Value this side encodes for
// it.
struct CrossCase {
  std::string python;
  Value value;
};

// Every size boundary of every form, checked byte for byte against an
// independent implementation, in both directions.
std::vector<CrossCase> crossCases() {
  // The sizes come in pairs on either side of a MessagePack header change: 31 and 32 for short
  // strings, 255 and 256, 65535 and 65536, and 15 and 16 for lists and maps.
  std::vector<CrossCase> cases = {
      {"None", Value()},
      {"True", true},
      {"False", false},
      {"1.0", 1.0},
      {"-0.5", -0.5},
      {"1e300", 1e300},
      {"'x' * 31", std::string(31, 'x')},
      {"'x' * 32", std::string(32, 'x')},
      {"'x' * 255", std::string(255, 'x')},
      {"'x' * 256", std::string(256, 'x')},
      {"'x' * 65535", std::string(65535, 'x')},
      {"'x' * 65536", std::string(65536, 'x')},
      {"'h\\u00e9llo \\u2603'", "h\u00e9llo \u2603"},
      {"b''", Bytes()},
      {"b'a' * 255", Bytes(255, 'a')},
      {"b'a' * 256", Bytes(256, 'a')},
      {"b'a' * 65535", Bytes(65535, 'a')},
      {"b'a' * 65536", Bytes(65536, 'a')},
      {"[]", ValueList{}},
      {"[0] * 15", repeated(15, 0)},
      {"[0] * 16", repeated(16, 0)},
      {"[0] * 65535", repeated(65535, 0)},
      {"[0] * 65536", repeated(65536, 0)},
      {"{str(i): i for i in range(15)}", numberedMap(15)},
      {"{str(i): i for i in range(16)}", numberedMap(16)},
      {"{str(i): i for i in range(65536)}", numberedMap(65536)},
      {"{'z': {'b': [1, 'two', None], 'a': {}}, 'a': 1.5}",
       ValueMap{{"z", ValueMap{{"b", ValueList{1, "two", nullptr}}, {"a", ValueMap{}}}}, {"a", 1.5}}},
      {"ExtType(1, b'2024-05-01T10:20:30.000+00:00')", DateTime{1714558830000000, true}},
      {"ExtType(1, b'2024-05-01T12:00:00.000001+00:00')", DateTime{1714564800000001, true}},
      {"ExtType(2, b'9:5')", TimeOfDay{9, 5}},
      {"ExtType(3, b'1500000')", Duration{1500000}},
      {"ExtType(3, b'-42')", Duration{-42}},
  };
  // Integers on each side of every signed and unsigned MessagePack integer width. std::to_string
  // already gives a valid Python literal for them.
  for (int64_t i : std::initializer_list<int64_t>{0, 1, 127, 128, 255, 256, 65535, 65536, 4294967295LL,
                                                  4294967296LL, INT64_MAX, -1, -32, -33, -128, -129, -32768,
                                                  -32769, -2147483648LL, -2147483649LL, INT64_MIN})
    cases.push_back({std::to_string(i) + (i == INT64_MIN ? "" : ""), i});
  // The loop ends with INT64_MIN, so back() is that case, and its Python text is set explicitly.
  cases.back().python = "-9223372036854775808";
  return cases;
}

// Each input line is the Python expression, a tab, then the hex of this side's encoding. The
// script must answer one line per case, "OK" or "DIFF " followed by hex.
TEST(MsgpackCodec, MatchesAnIndependentImplementationByteForByte) {
  const auto cases = crossCases();
  QByteArray input;
  for (const auto& c : cases)
    input += QByteArray::fromStdString(c.python) + '\t' + TundelMsgpackEncoder::encode(c.value).toHex() + '\n';

  QProcess python;
  // pythonPath and sourcePath locate the interpreter and the script. The write channel is closed
  // so the script sees end of input.
  python.start(pythonPath(), {sourcePath("tests/tundel/protocol/msgpack_reference.py")});
  ASSERT_TRUE(python.waitForStarted());
  python.write(input);
  python.closeWriteChannel();
  // Waits up to 60000 ms. A non-zero exit code prints the script's stderr instead of comparing
  // verdicts.
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  // trimmed drops the final newline, so split yields one verdict per case. The size check must
  // pass before verdicts are indexed by case.
  const QList<QByteArray> verdicts = python.readAllStandardOutput().trimmed().split('\n');
  ASSERT_EQ(verdicts.size(), qsizetype(cases.size()));

  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& verdict = verdicts[qsizetype(i)];
    EXPECT_EQ(verdict.toStdString(), "OK") << cases[i].python;
    // A mismatch already fails above. Decoding the reference bytes as well shows whether only the
    // chosen form differs or the value itself.
    if (verdict.startsWith("DIFF ")) {
      // Python's bytes must still decode to our value.
      const Value decoded = TundelMsgpackDecoder::decode(QByteArray::fromHex(verdict.mid(5)));
      EXPECT_EQ(decoded, cases[i].value) << cases[i].python;
    }
    // Each case also round-trips through this side alone, whatever the verdict was.
    EXPECT_EQ(TundelMsgpackDecoder::decode(TundelMsgpackEncoder::encode(cases[i].value)), cases[i].value)
        << "round trip of " << cases[i].python;
  }
}

// Only the leading bytes are compared, so each case pins down the chosen header without spelling
// out the whole payload.
TEST(MsgpackCodec, WritesTheSmallestForms) {
  struct Case {
    const char* name;
    Value value;
    std::string prefix;  // hex of the encoding's first bytes
  } cases[] = {
      {"1.0 stays a float 64", 1.0, "cb3ff0000000000000"},
      {"32-byte string is str 8", std::string(32, 'a'), "d920"},
      {"16-entry map is map 16", numberedMap(16), "de0010"},
      {"time of day as text", TimeOfDay{9, 5}, "c70302393a35"},
      {"duration as microseconds", Duration{1500000}, "c70703" + QByteArray("1500000").toHex().toStdString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hexOf(TundelMsgpackEncoder::encode(c.value)).substr(0, c.prefix.size()), c.prefix) << c.name;
}

// encodeObject gives the extension's text payload, and the header before it depends on that text's
// length. The 29- and 32-character date-time texts get different headers, while the one- and
// two-character durations use fixed-size forms. Times of day are written without zero padding.
TEST(MsgpackCodec, ExtensionTextsAndTheirHeaders) {
  struct Case {
    Value value;
    std::string payload;
    std::string header;  // hex of the bytes before the payload
  } cases[] = {
      {DateTime{1714558830000000, true}, "2024-05-01T10:20:30.000+00:00", "c71d01"},
      {DateTime{1714564800000001, true}, "2024-05-01T12:00:00.000001+00:00", "c72001"},
      {DateTime{-1, true}, "1969-12-31T23:59:59.999999+00:00", "c72001"},
      {TimeOfDay{23, 59}, "23:59", "c70502"},
      {TimeOfDay{9, 5}, "9:5", "c70302"},
      {Duration{7}, "7", "d40337"},  // fixext 1 holds the single payload byte
      {Duration{10}, "10", "d5033130"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TundelMsgpackEncoder::encodeObject(c.value).toStdString(), c.payload);
    const std::string hex = hexOf(TundelMsgpackEncoder::encode(c.value));
    EXPECT_EQ(hex.substr(0, c.header.size()), c.header) << c.payload;
  }
}

// A control Value has no MessagePack form. Its ext type is reported as 0, it is written as an
// empty extension, and one debug line names the type. writeExt refuses a negative type with
// ProtocolError.
TEST(MsgpackCodec, UnknownValueTypeIsPrintedAndWrittenAsEmptyExtZero) {
  std::vector<std::string> lines;
  ui::ScopedDebugPrintSink sink([&](std::string_view l) { lines.emplace_back(l); });
  // A control reference is the one Value kind the codec does not know.
  struct SilentSession final : ControlSession {
    void sendControlEvent(int64_t, const std::string&, const Value&) override {}
    void sendUpdateControl(int64_t, const ValueMap&) override {}
  } session;
  Value control(Control::fromMap(ValueMap{{"_i", 1}, {"_c", "Text"}}, session));
  EXPECT_EQ(TundelMsgpackEncoder::extTypeForObject(control), 0);
  EXPECT_EQ(hexOf(TundelMsgpackEncoder::encode(control)), "c70000");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "TundelMsgpackEncoder: unknown type: Control: Control");
  QByteArray out;
  EXPECT_THROW(TundelMsgpackEncoder::writeExt(-1, {}, out), ProtocolError);
}

// decodeObject parses the payload by extension type. Type 1 accepts Z, numeric offsets with or
// without a colon, and a space instead of T. A fraction past microseconds is cut: 1234567 keeps
// 123456. An offset of -0130 adds 90 minutes, which is 5400000000 µs. Types 4 and -3 are not known
// and give a null Value instead of an error.
TEST(MsgpackCodec, ExtensionPayloadsDecode) {
  struct Case {
    int type;
    std::string text;
    Value expected;
  } cases[] = {
      {1, "2024-05-01T10:20:30.000+00:00", DateTime{1714558830000000, true}},
      {1, "2024-05-01T10:20:30Z", DateTime{1714558830000000, true}},
      {1, "2024-05-01T12:20:30.5+02:00", DateTime{1714558830500000, true}},
      {1, "2024-05-01 10:20:30.1234567-0130", DateTime{1714558830123456 + 5400000000LL, true}},
      {2, "09:05", TimeOfDay{9, 5}},
      {2, "9:5:00", TimeOfDay{9, 5}},
      {3, "-1500000", Duration{-1500000}},
      {4, "anything", Value()},
      {-3, "", Value()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TundelMsgpackDecoder::decodeObject(c.type, QByteArray::fromStdString(c.text)), c.expected) << c.text;

  // Without an offset the decoded DateTime is not UTC, so isUtc tells local and UTC apart.
  const Value local = TundelMsgpackDecoder::decodeObject(1, "2024-05-01T10:20:30");
  ASSERT_NE(local.asDateTime(), nullptr);
  EXPECT_FALSE(local.asDateTime()->isUtc) << "a text without an offset is a local time";
}

struct FormCase {
  const char* hex;
  Value value;
};

// Forms the encoder never writes (wider than needed, or the other sign),
// as other peers may send them.
std::vector<FormCase> everyForm() {
  // Each entry pairs a spaced hex encoding with its expected value. Integer map keys come back as
  // decimal strings, such as "-1" and "255", and the last entries show that unknown extension
  // types decode to null.
  return {
      {"c0", Value()},
      {"c2", false},
      {"c3", true},
      {"7f", 127},
      {"e0", -32},
      {"ff", -1},
      {"cc ff", 255},
      {"cd ffff", 65535},
      {"ce ffffffff", 4294967295LL},
      {"cf 0000000000000001", 1},
      {"d0 ff", -1},
      {"d0 7f", 127},
      {"d1 8000", -32768},
      {"d2 80000000", -2147483648LL},
      {"d3 fffffffffffffffe", -2},
      {"ca bfc00000", -1.5},
      {"cb 3ff8000000000000", 1.5},
      {"a0", ""},
      {"d9 01 61", "a"},
      {"da 0001 61", "a"},
      {"db 00000001 61", "a"},
      {"c4 01 ff", Bytes(1, char(0xff))},
      {"c5 0001 ff", Bytes(1, char(0xff))},
      {"c6 00000000", Bytes()},
      {"dc 0001 01", ValueList{1}},
      {"dd 00000002 01 c0", ValueList{1, nullptr}},
      {"de 0001 a161 01", ValueMap{{"a", 1}}},
      {"df 00000001 a161 01", ValueMap{{"a", 1}}},
      {"81 d9 01 61 01", ValueMap{{"a", 1}}},
      {"81 da 0001 61 01", ValueMap{{"a", 1}}},
      {"81 db 00000001 61 01", ValueMap{{"a", 1}}},
      {"82 d0 ff 01 cc ff 02", ValueMap{{"-1", 1}, {"255", 2}}},
      {"d4 03 37", Duration{7}},
      {"d5 03 2d37", Duration{-7}},
      {"d6 02 393a3035", TimeOfDay{9, 5}},
      {"d7 03 3132333435363738", Duration{12345678}},
      {"d8 09 00000000000000000000000000000000", Value()},
      {"c7 01 03 37", Duration{7}},
      {"c8 0001 03 37", Duration{7}},
      {"c9 00000001 03 37", Duration{7}},
      {"c7 00 ff", Value()},
  };
}

// Spaces are removed first, so the table can group bytes by field.
QByteArray bytesOf(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

TEST(MsgpackCodec, EveryFormReadsItsValueWhateverItsWidth) {
  for (const FormCase& c : everyForm()) EXPECT_EQ(TundelMsgpackDecoder::decode(bytesOf(c.hex)), c.value) << c.hex;
}

// Wraps every form in one list: a one-byte header with a 16-bit big-endian item count, written
// from forms.size(). Every strict prefix, from 0 bytes up to one byte short, must then fail with
// the end-of-data message.
TEST(MsgpackCodec, EveryTruncationIsAnErrorNeverAnOverRead) {
  const std::vector<FormCase> forms = everyForm();
  QByteArray all = QByteArray::fromHex("dc") + QByteArray(2, 0);
  qToBigEndian<quint16>(quint16(forms.size()), all.data() + 1);
  for (const FormCase& c : forms) all += bytesOf(c.hex);
  ASSERT_EQ(TundelMsgpackDecoder::decode(all).asList()->size(), forms.size());

  for (qsizetype length = 0; length < all.size(); ++length) {
    // A copy of exactly the prefix, so that reading past it is reported.
    const std::unique_ptr<char[]> prefix(new char[size_t(length)]);
    // For length 0 both the allocation and the copy are empty, which checks the empty-input path.
    std::memcpy(prefix.get(), all.constData(), size_t(length));
    try {
      TundelMsgpackDecoder::decode(prefix.get(), size_t(length));
      ADD_FAILURE() << "a prefix of " << length << " bytes decoded";
    } catch (const ProtocolError& e) {
      EXPECT_EQ(std::string(e.what()), "Unexpected end of MessagePack data") << length;
    }
  }
}

// Each case names the exact error. Count headers above the limit are refused from the header
// alone, before any items are read. The huge bin header instead reports end of data, because its
// payload is missing.
TEST(MsgpackCodec, BadInputIsAnErrorNeverACrash) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::string error;
  } cases[] = {
      {"reserved byte", QByteArray::fromHex("c1"), "Invalid MessagePack format"},
      {"empty", QByteArray(), "Unexpected end of MessagePack data"},
      {"truncated string", QByteArray::fromHex("d9ff61"), "Unexpected end of MessagePack data"},
      {"4G array in 5 bytes", QByteArray::fromHex("ddffffffff"),
       "MessagePack list of 4294967295 items is over the limit of 1048576"},
      {"4G map in 5 bytes", QByteArray::fromHex("dfffffffff"),
       "MessagePack map of 4294967295 keys is over the limit of 1048576"},
      {"4G bin in 5 bytes", QByteArray::fromHex("c6ffffffff"), "Unexpected end of MessagePack data"},
      {"trailing bytes", QByteArray::fromHex("c0c0"), "Unexpected bytes after the MessagePack value"},
      {"time without colon", QByteArray::fromHex("d60239303035") /* fixext4 "9005" */, "Invalid time of day: 9005"},
      {"time not numeric", QByteArray::fromHex("d6026a3a6b6b"), "Invalid time of day: j:kk"},
      {"duration not integer", QByteArray::fromHex("d403") + "x", "Invalid duration: x"},
      {"not a date", QByteArray::fromHex("c70501") + "hello", "Invalid date format: hello"},
      {"map key is a list", QByteArray::fromHex("8190c0"), "Map keys must be strings, not List"},
      {"list over the item limit in 5 bytes", QByteArray::fromHex("dd00100001"),
       "MessagePack list of 1048577 items is over the limit of 1048576"},
      {"map over the key limit in 5 bytes", QByteArray::fromHex("df00100001"),
       "MessagePack map of 1048577 keys is over the limit of 1048576"},
      {"date past the instant range", QByteArray::fromHex("c70d01") + "-400100-01-01",
       "Invalid date format: -400100-01-01"},
  };
  // If any case decodes, it is reported by name, and the loop goes on with the rest.
  for (const auto& c : cases) {
    try {
      TundelMsgpackDecoder::decode(c.bytes);
      ADD_FAILURE() << c.name << " decoded";
    } catch (const ProtocolError& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.name;
    }
  }
}

// The accepted range is exactly the int64 microsecond range. Texts one microsecond past either end
// are refused. The +01:00 text is the same instant as the +00:00 one, an hour later on the clock,
// so it also reaches INT64_MAX. Each accepted text must reformat and parse back to an equal value.
TEST(MsgpackCodec, DateTimesReachTheEdgesOfTheInstantRangeAndNoFurther) {
  struct Case {
    const char* text;
    std::optional<int64_t> micros;  // nothing: the text is refused
  } cases[] = {
      {"+294247-01-10T04:00:54.775807+00:00", INT64_MAX},
      {"+294247-01-10T05:00:54.775807+01:00", INT64_MAX},
      {"-290308-12-21T19:59:05.224192+00:00", INT64_MIN},
      {"+294247-01-10T04:00:54.775808Z", std::nullopt},
      {"-290308-12-21T19:59:05.224191Z", std::nullopt},
      {"+999999-12-31T23:59:59Z", std::nullopt},
      {"-400100-01-01", std::nullopt},
      {"-999999-01-01T00:00:00-23:59", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> parsed = parseIsoDateTime(c.text);
    ASSERT_EQ(parsed.has_value(), c.micros.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->microsecondsSinceEpoch, *c.micros);
    EXPECT_EQ(parseIsoDateTime(formatIsoDateTime(*parsed)), parsed) << formatIsoDateTime(*parsed);
  }
  // The lowest instant formats to the same text that parsed to it, so formatting covers the full
  // range too.
  EXPECT_EQ(formatIsoDateTime(DateTime{INT64_MIN, true}), "-290308-12-21T19:59:05.224192+00:00");
}

// 100000 single-item list headers end in one nil, and decoding must refuse them. Nesting of
// exactly maxNestingDepth lists decodes, while one level more throws.
TEST(MsgpackCodec, DeepNestingIsRefusedButReasonableDepthReads) {
  QByteArray deep(100000, char(0x91));  // a list in a list in a list...
  deep.append(char(0xc0));
  EXPECT_THROW(TundelMsgpackDecoder::decode(deep), ProtocolError);

  for (size_t depth : {ProtocolLimits::maxNestingDepth, ProtocolLimits::maxNestingDepth + 1}) {
    QByteArray nested(qsizetype(depth), char(0x91));
    nested.append(char(0xc0));
    if (depth > ProtocolLimits::maxNestingDepth) EXPECT_THROW(TundelMsgpackDecoder::decode(nested), ProtocolError);
    else EXPECT_NO_THROW(TundelMsgpackDecoder::decode(nested)) << "at the bound";
  }

  QByteArray fine(200, char(0x91));
  fine.append(char(0xc0));
  Value v = TundelMsgpackDecoder::decode(fine);
  int depth = 0;
  // Walks down each list's first item and counts the levels; 200 headers give 200 lists.
  for (const Value* p = &v; p->isList(); p = &p->asList()->front()) ++depth;
  EXPECT_EQ(depth, 200);
}

TEST(MsgpackCodec, AListAtItsSizeBoundReads) {
  // One item more is refused by its header alone (BadInputIsAnErrorNeverACrash).
  QByteArray list = QByteArray::fromHex("dd") + QByteArray(4, 0);
  // The count field follows the one-byte header in big-endian order, and exactly that many
  // single-byte nils follow it.
  qToBigEndian<quint32>(ProtocolLimits::maxListItems, list.data() + 1);
  list.append(QByteArray(qsizetype(ProtocolLimits::maxListItems), char(0xc0)));
  EXPECT_EQ(TundelMsgpackDecoder::decode(list).asList()->size(), ProtocolLimits::maxListItems);
}

// A later duplicate key replaces the value but keeps the position the key first had. So "b" stays
// first and holds 3, and the map has 2 entries.
TEST(MsgpackCodec, DecodedMapsKeepOrderAndLaterDuplicatesWin) {
  // {"b": 1, "a": 2, "b": 3}
  const Value small = TundelMsgpackDecoder::decode(QByteArray::fromHex("83a16201a16102a16203"));
  ASSERT_TRUE(small.isMap());
  EXPECT_EQ(small.asMap()->size(), 2u);
  EXPECT_EQ(small.asMap()->begin()->first, "b");
  EXPECT_EQ(small["b"].toInt(), 3);

  // With 40 keys the map uses a 16-bit count header. bytes[2] is that count's low byte, raised
  // from 40 to 41 to admit the appended repeat of key "0".
  ValueMap big = numberedMap(40);
  QByteArray bytes = TundelMsgpackEncoder::encode(Value(big));
  bytes[2] = char(41);  // map 16 header: one more entry, a repeat of key "0"
  bytes += QByteArray::fromHex("a130") + QByteArray::fromHex("7f");
  const Value decoded = TundelMsgpackDecoder::decode(bytes);
  EXPECT_EQ(decoded.asMap()->size(), 40u);
  EXPECT_EQ(decoded["0"].toInt(), 127);
  EXPECT_EQ(decoded.asMap()->begin()->first, "0");
}

// The same bytes read through msgpack-cxx's own object model, as a reference
// for what the decoder builds.
Value referenceDecode(const msgpack::object& o) {
  // Mirrors the decoder's rules on msgpack-cxx objects. Unsigned values above INT64_MAX become
  // doubles, non-string keys become decimal strings, extension payloads go through decodeObject,
  // and a repeated key is set over the earlier one.
  switch (o.type) {
    case msgpack::type::NIL: return Value();
    case msgpack::type::BOOLEAN: return o.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
      // For example, 2^64-1 becomes a double here, matching the decoder in the last test.
      if (o.via.u64 > uint64_t(INT64_MAX)) return double(o.via.u64);
      return int64_t(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER: return o.via.i64;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return o.via.f64;
    case msgpack::type::STR: return std::string_view(o.via.str.ptr, o.via.str.size);
    case msgpack::type::BIN: return Bytes(o.via.bin.ptr, qsizetype(o.via.bin.size));
    case msgpack::type::EXT:
      return TundelMsgpackDecoder::decodeObject(o.via.ext.type(), QByteArray(o.via.ext.data(), o.via.ext.size));
    case msgpack::type::ARRAY: {
      ValueList items;
      for (const msgpack::object& item : o.via.array) items.push_back(referenceDecode(item));
      return items;
    }
    case msgpack::type::MAP: {
      ValueMap map;
      for (const msgpack::object_kv& kv : o.via.map) {
        const std::string key = kv.key.type == msgpack::type::STR ? kv.key.as<std::string>()
                                                                   : std::to_string(kv.key.as<int64_t>());
        map.set(key, referenceDecode(kv.val));
      }
      return map;
    }
  }
  // Reached only for object kinds none of the cases above handle, and returns null for them.
  return Value();
}

// A page of nested controls as a registration answer carries it, with the
// kinds of values and keys the decoder treats apart: short and long strings,
// repeated and integer keys, maps past the size where they keep an index.
Value nestedPage(int& nextId, int depth) {
  // Ids are assigned in preorder. Depths 0 to 4, with three children each, give 1+3+9+27+81 = 121
  // controls. Text length follows id % 40, so some strings pass the 31-byte short-string limit.
  // Every seventh id gets 40 more keys, which gives a map of about 50 entries.
  const int id = nextId++;
  ValueMap control{{"_c", depth % 2 ? "Row" : "Column"},
                   {"_i", id},
                   {"text", "Item " + std::string(size_t(id % 40), 'x')},
                   {"width", id * 1.5},
                   {"visible", id % 3 != 0},
                   {"data", Bytes(QByteArray(id % 5, char(id)))},
                   {"when", DateTime{1714558830000000 + id, true}},
                   {"delay", Duration{id}},
                   {"padding", ValueMap{{"left", 8}, {"top", -4}, {"right", uint8_t(200)}, {"bottom", nullptr}}}};
  if (id % 7 == 0)
    for (int i = 0; i < 40; ++i) control.set("prop" + std::to_string(i), i);
  if (depth < 4) {
    ValueList children;
    for (int i = 0; i < 3; ++i) children.push_back(nestedPage(nextId, depth + 1));
    control.set("controls", std::move(children));
  }
  return control;
}

// Encodes a registration-style envelope, [3, {page, error}], and raises the outer map's count from
// 2 to 4 to append a repeated "error" and an integer key. The decoder must then agree with
// msgpack-cxx: three keys, "error" replaced by "ok", and 7 stored as "7".
TEST(MsgpackCodec, ALargeNestedMessageDecodesAsMsgpackCxxReadsIt) {
  int nextId = 1;
  const Value page = nestedPage(nextId, 0);
  QByteArray bytes = TundelMsgpackEncoder::encode(ValueList{3, ValueMap{{"page", page}, {"error", nullptr}}});
  // Two more entries at the end of the outer map, a repeat of "error" and an
  // integer key: its header (after the list's and the 3) grows from 2 to 4.
  ASSERT_EQ(bytes.left(3).toHex(), "920382");
  bytes[2] = char(0x84);
  bytes += QByteArray::fromHex("a56572726f72") + QByteArray::fromHex("a2") + "ok";  // "error": "ok"
  bytes += QByteArray::fromHex("07") + QByteArray::fromHex("c3");                   // 7: true

  // The same bytes are read both ways, so any difference in ordering, numbers or extension
  // handling shows up as an inequality.
  const Value decoded = TundelMsgpackDecoder::decode(bytes);
  const msgpack::object_handle reference = msgpack::unpack(bytes.constData(), size_t(bytes.size()));
  EXPECT_EQ(decoded, referenceDecode(reference.get()));
  EXPECT_EQ(decoded.asList()->at(1)["page"], page);
  EXPECT_EQ(decoded.asList()->at(1)["error"], Value("ok"));
  EXPECT_EQ(decoded.asList()->at(1)["7"], Value(true));
  EXPECT_EQ(decoded.asList()->at(1).asMap()->size(), 3u);
}

// A float32 of 1.5 widens to exactly 1.5, an integer key 7 is stored as "7", and the largest
// uint64 decodes as a Double rather than overflowing an int64.
TEST(MsgpackCodec, Float32AndIntegerKeysAndHugeUnsigned) {
  EXPECT_EQ(TundelMsgpackDecoder::decode(QByteArray::fromHex("ca3fc00000")), Value(1.5));
  EXPECT_EQ(TundelMsgpackDecoder::decode(QByteArray::fromHex("810701"))["7"], Value(1));
  EXPECT_EQ(TundelMsgpackDecoder::decode(QByteArray::fromHex("cfffffffffffffffff")).type(), Value::Type::Double);
}

}  // namespace
}  // namespace tundel
