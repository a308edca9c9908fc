// A fresh entry module per test with recording fakes for the window, the
// runtime host and the bridges, and a temporary home for standard paths.
#pragma once

#include "app/main_module.h"
#include "ui/foundation/debug_print.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app::testing {

// Runs a task to completion on a nested event loop and rethrows what it
// threw. (QCoro::waitFor never returns when the task throws.)
inline void run(QCoro::Task<> task) {
  std::exception_ptr error;
  auto guarded = [](QCoro::Task<> inner, std::exception_ptr& out) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (...) {
      out = std::current_exception();
    }
  };
  QCoro::waitFor(guarded(std::move(task), error));
  if (error) std::rethrow_exception(error);
}

template <typename T>
T run(QCoro::Task<T> task) {
  std::optional<T> result;
  run([](QCoro::Task<T> inner, std::optional<T>& out) -> QCoro::Task<> {
    out = co_await std::move(inner);
  }(std::move(task), result));
  return std::move(*result);
}

class RecordingWindowManager final : public WindowManager {
 public:
  std::vector<std::string> calls;
  QCoro::Task<> ensureInitialized() override {
    calls.push_back("init");
    co_return;
  }
  QCoro::Task<> waitUntilReadyToShow(std::function<QCoro::Task<>()> onReady) override {
    calls.push_back("ready");
    co_await onReady();
  }
  QCoro::Task<> show() override {
    calls.push_back("show");
    co_return;
  }
  QCoro::Task<> focus() override {
    calls.push_back("focus");
    co_return;
  }
};

class FakeRuntimeHost final : public hesk::RuntimeHost {
 public:
  struct Run {
    std::string programFile;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string bootstrapScript;
  };
  std::string dir;
  std::vector<Run> runs;
  std::string prepareApp() override { return dir; }
  void runProgram(const std::string& programFile, const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::string& bootstrapScript) override {
    runs.push_back({programFile, environment, bootstrapScript});
  }
};

class AppFixture : public ::testing::Test {
 protected:
  // Also used to start over within one test.
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    previousDir_ = QDir::currentPath();
    resetMainModule();
    sink_.reset();
    sink_ = std::make_unique<ui::ScopedDebugPrintSink>([this](std::string_view l) { lines.emplace_back(l); });
    window = std::make_shared<RecordingWindowManager>();
    runtime = std::make_shared<FakeRuntimeHost>();
    runtime->dir = home_.filePath("app").toStdString();
    AppPlatform& platform = mainModule().platform;
    platform.windowManager = window;
    platform.runtimeHost = runtime;
    platform.initBridges = [](EnvironmentMap& env) {
      env.putIfAbsent("TUNDEL_HESK_BRIDGE_PORT", "4001");
      return std::string("heskbridge://4001");
    };
  }
  void TearDown() override {
    // prepareApp replaces the sink; the scoped one must be the one restored.
    sink_.reset();
    ui::setDebugPrintSink({});
    QDir::setCurrent(previousDir_);
    resetMainModule();
  }
  std::string tempPath(const char* name) const { return home_.filePath(name).toStdString(); }

  std::vector<std::string> lines;
  std::shared_ptr<RecordingWindowManager> window;
  std::shared_ptr<FakeRuntimeHost> runtime;

 private:
  QTemporaryDir home_;
  QString previousDir_;
  std::unique_ptr<ui::ScopedDebugPrintSink> sink_;
};

}  // namespace app::testing
