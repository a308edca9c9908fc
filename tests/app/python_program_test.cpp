// The packaged program run by the client in production mode, each in a
// client process of its own (one interpreter per process): how it ends, what
// the boot screen shows, its console, its arguments and its workers.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace app {
namespace {

// One client process (tests/prod_host) with `mainPy` as its program's main
// module, on a machine whose data and cache folders do not exist yet.
class ProdClient {
 public:
  // Writes main.py into the app folder under a temporary home unless withMain is false, then
  // starts the host with the app folder followed by args. The data and cache variables point at
  // folders that do not exist, so the client must create them. Offscreen mode means no display is
  // needed.
  explicit ProdClient(const std::string& mainPy, QStringList args = {}, bool withMain = true) {
    EXPECT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath("app");
    if (withMain) {
      QFile file(home_.filePath("app/main.py"));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(mainPy));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home_.filePath("fresh/data"));
    env.insert("XDG_CACHE_HOME", home_.filePath("fresh/cache"));
    process_.setProcessEnvironment(env);
    process_.start(QCoreApplication::applicationDirPath() + "/prod_test_host",
                   QStringList{home_.filePath("app")} + args);
  }
  // Kills a client that is still running so a failed test leaves no process behind. Waiting keeps
  // the QProcess from being destroyed while the process runs.
  ~ProdClient() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }

  // The exit code once the process ended by itself; none after 60 s.
  std::optional<int> exitCode() {
    // A crash and a timeout both give none, so the test fails instead of reading a meaningless
    // exit code.
    if (!process_.waitForFinished(60'000) || process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    collect();
    return process_.exitCode();
  }

  // The first error the boot status shows; none when the process ended or
  // 60 s passed first.
  std::optional<std::string> bootError() {
    // Polls every 50 ms for up to 60 s, rescanning all output so far each time in case a status
    // line arrived in pieces. The fifth field is percent-encoded; for example, "a%20b" decodes to
    // "a b".
    for (int waited = 0; waited < 60'000; waited += 50) {
      collect();
      for (const QString& line : stdout_.split('\n')) {
        const QStringList fields = line.split(' ');
        if (fields.size() == 5 && fields[0] == "boot-status" && fields[3] == "message")
          return QUrl::fromPercentEncoding(fields[4].toUtf8()).toStdString();
      }
      // Checked after the scan, so a status written just before the process ended is still found.
      if (process_.state() == QProcess::NotRunning) return std::nullopt;
      process_.waitForReadyRead(50);
    }
    return std::nullopt;
  }

  // Lines of standard output that are not boot statuses.
  QStringList outputLines() {
    collect();
    QStringList lines;
    for (const QString& line : stdout_.split('\n'))
      if (!line.startsWith("boot-status ") && !line.isEmpty()) lines.append(line);
    return lines;
  }
  QByteArray consoleLog() {
    QFile file(home_.filePath("fresh/cache/Tivrand/Ombex/console.log"));
    // A missing log reads as a marker text, so comparisons fail with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no console log)");
  }
  QString transcript() {
    collect();
    return stdout_ + "\n--- stderr ---\n" + stderr_;
  }

 private:
  // Appends rather than replaces because reading drains the pipes. Every accessor calls this first
  // so that no output is lost.
  void collect() {
    stdout_ += QString::fromUtf8(process_.readAllStandardOutput());
    stderr_ += QString::fromUtf8(process_.readAllStandardError());
  }

  QTemporaryDir home_;
  QProcess process_;
  QString stdout_;
  QString stderr_;
};

TEST(PythonProgram, EndingNormallyEndsTheClientWithZero) {
  ProdClient client(R"(
import sys
print("a")
print()
print("b", end="")
sys.stdout.flush()
print("c\nd")
print("to stderr", file=sys.stderr)
)");
  ASSERT_EQ(client.exitCode(), 0) << client.transcript().toStdString();
  // The console shows each non-empty line once; the log keeps everything.
  EXPECT_EQ(client.outputLines(), (QStringList{"a", "b", "c", "d"})) << client.transcript().toStdString();
  // A flushed partial line ("b") appears on the console as its own line. The log keeps the blank
  // line, the joined "bc" and stderr.
  EXPECT_EQ(client.consoleLog(), "a\n\nbc\nd\nto stderr\n");
}

TEST(PythonProgram, ExitCodesOtherThanOneHundredEndTheClient) {
  struct Case {
    const char* program;
    int code;
  };
  const Case cases[] = {
      {"import sys\nsys.exit(3)\nprint('still running: exit does not raise')", 3},
      {"raise SystemExit(4)", 4},
      {"import sys\nsys.exit('a message, as Python ends with 1')", 1},
  };
  for (const Case& c : cases) {
    ProdClient client(c.program);
    EXPECT_EQ(client.exitCode(), c.code) << c.program << "\n" << client.transcript().toStdString();
  }
}

TEST(PythonProgram, AFailingProgramLeavesItsConsoleOnTheBootScreen) {
  struct Case {
    const char* program;
    bool withMain;
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {"print('before the fault')\nraise RuntimeError('boom')", true,
       {"before the fault\n", "Traceback (most recent call last):", "RuntimeError: boom"}},
      {"import sys\nprint('partial')\nsys.exit(100)", true, {"partial\n"}},
      {"", false, {"ImportError: module 'main' not found"}},
  };
  for (const Case& c : cases) {
    ProdClient client(c.program, {}, c.withMain);
    const std::optional<std::string> error = client.bootError();
    ASSERT_TRUE(error.has_value()) << c.program << "\n" << client.transcript().toStdString();
    for (const char* text : c.shown) EXPECT_NE(error->find(text), std::string::npos) << text << " in\n" << *error;
  }
}

TEST(PythonProgram, SeesTheClientArgumentsAsPythonWould) {
  struct Case {
    QStringList args;
    const char* argv;
  };
  // With no client arguments, sys.argv is [''], and "--debug" passes through unchanged.
  const Case cases[] = {{{}, "['']"}, {{"--debug"}, "['--debug']"}};
  for (const Case& c : cases) {
    // Also checks that the program runs as __main__ and that __mp_main__ is the same module.
    ProdClient client("import sys\nprint(repr(sys.argv))\nprint(__name__, sys.modules['__mp_main__'] is sys.modules['__main__'])",
                      c.args);
    ASSERT_EQ(client.exitCode(), 0) << client.transcript().toStdString();
    EXPECT_EQ(client.outputLines(), (QStringList{c.argv, "__main__ True"}));
  }
}

// The spawn context starts workers through sys.executable, which must be the client, and exit code
// 0 shows the pool's workers ran and ended.
TEST(PythonProgram, MultiprocessingWorkersRunHeadlessThroughTheClient) {
  ProdClient client(R"(
import multiprocessing, sys

def square(x):
    return x * x

if __name__ == "__main__":
    print("executable is the client:", sys.executable.endswith("prod_test_host"))
    with multiprocessing.get_context("spawn").Pool(2) as pool:
        print("squares", pool.map(square, [1, 2, 3]))
)");
  ASSERT_EQ(client.exitCode(), 0) << client.transcript().toStdString();
  EXPECT_EQ(client.outputLines(), (QStringList{"executable is the client: True", "squares [1, 4, 9]"}))
      << client.transcript().toStdString();
}

}  // namespace
}  // namespace app
