// The game's entry point: reads the command line, opens the data folder and
// the log, and runs the game in a window or headless (or, for
// `sniper stash ...`, only the settings file tool).

#include "AppName.h"
#include "Autoplay.h"
#include "BalanceReport.h"
#include "CommandLine.h"
#include "ContentCheck.h"
#include "ContentFolder.h"
#include "EventsTool.h"
#include "HeadlessRunner.h"
#include "WindowedRunner.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>

namespace {

// The report's settings from the command line, with this program's own path
// for the children; a message on a bad one.
std::variant<app::ReportSettings, std::string> ReportSettingsFrom(const app::Options& options) {
  app::ReportSettings settings;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string("cannot find this program's own path to run the levels");
  settings.program = self.string();
  settings.contentDir = std::filesystem::absolute(app::ContentDir(options), ec).string();
  settings.seedsText = options.reportSeeds;
  auto seeds = app::ParseSeedList(options.reportSeeds);
  if (const std::string* problem = std::get_if<std::string>(&seeds)) return "--seeds: " + *problem;
  settings.seeds = std::get<std::vector<std::uint64_t>>(seeds);
  settings.levels = options.reportLevels;
  const unsigned cores = std::thread::hardware_concurrency();
  settings.jobs = options.jobs.value_or(cores > 0 ? static_cast<int>(cores) : 1);
  settings.jsonFile = options.reportJson;
  if (!options.autoplayHand.empty()) settings.botArguments = {"--autoplay-hand", options.autoplayHand};
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (std::optional<int> status = app::ParseCommandLine(argc, argv, options)) return *status;
  if (options.stash.command != app::StashToolOptions::Command::None) {
    return app::RunStashTool(options.stash, options.passPhraseFile);
  }

  if (app::ContentDir(options).empty()) {
    fmt::print(stderr, "sniper: no content folder found ({}); give one with --content-dir\n",
               app::DescribeContentFolderSearch());
    return 1;
  }
  engine::Log::SetTraceEnabled(options.trace);
  // Checking content needs no data folder: it writes nothing.
  if (options.checkContent) {
    return app::CheckContent(app::ContentDir(options), options.contentSummary);
  }
  // The report plays in child processes, each on a temporary folder of its own.
  if (options.report) {
    auto settings = ReportSettingsFrom(options);
    if (const std::string* problem = std::get_if<std::string>(&settings)) {
      fmt::print(stderr, "sniper: {}\n", *problem);
      return 2;
    }
    return app::RunBalanceReport(std::get<app::ReportSettings>(settings));
  }
  auto folder = engine::DataFolder::Open(options.dataDir.empty() ? engine::DataFolder::Default(kAppName)
                                                                 : std::filesystem::path(options.dataDir));
  if (!folder) {
    fmt::print(stderr, "sniper: cannot use the data folder\n");
    return 1;
  }
  // Reading the event log and the notification plan is allowed while a game runs on the folder.
  if (options.events) return app::PrintEventLog(folder->Path(), stdout, stderr);
  if (options.notifications) return app::PrintNotificationPlan(folder->Path(), stdout, stderr);
  // One game per data folder: a second would play on the same stores.
  const engine::InstanceLock lock = engine::InstanceLock::Acquire(folder->File("sniper.lock"));
  if (lock.GetState() == engine::InstanceLock::State::HeldByOther) {
    fmt::print(stderr,
               "sniper: another sniper is already running on the data folder {}; close it first, "
               "or start this one with another --data-dir\n",
               folder->Path().string());
    return 3;
  }
  engine::Log::OpenFile(folder->File("sniper.log").string());
  int status = 0;
  if (options.headless) {
    status = options.autoplay ? app::RunAutoplayHeadless(options, *folder)
                              : app::RunHeadless(options, *folder);
  } else {
    status = app::RunWindowed(options, *folder);
  }
  engine::Log::CloseFile();
  return status;
}
