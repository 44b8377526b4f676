// treadline-soak: plays many seeded battles over random adventure levels, survival and boss fights,
// with random tanks, tank levels, evolutions and drones, the bot at the controls, and checks that
// every battle reaches its end screen with no error logged, no unit sunk under the ground and no
// position that is not a number.
//
//   treadline-soak [--battles N] [--seed S] [--jobs J] [--only K] [--lines FILE]
//
// Battle k of a run depends on the run's seed and k alone: `--only k` plays it again by itself.
// With --jobs the battles are shared among that many worker processes. Prints one JSON line a
// battle (to --lines, or standard output) and the run's figures at the end; exits with 1 when a
// battle went wrong.

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/asset_roots.h"
#include "engine/base/log.h"
#include "soak_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json Line(const soak::BattleResult& result) {
  const soak::BattlePlan& plan = result.plan;
  Json line;
  line["battle"] = plan.number;
  line["mode"] = plan.mode;
  line["level"] = plan.level;
  line["tank"] = plan.tank;
  line["tankLevel"] = plan.tankLevel;
  line["evolution"] = plan.evolution;
  line["drones"] = plan.drones;
  line["seed"] = plan.seed;
  line["ended"] = result.ended;
  line["screen"] = result.endScreen;
  line["seconds"] = result.seconds;
  line["wallSeconds"] = result.wallSeconds;
  line["errors"] = result.errors;
  line["underGround"] = result.underGround;
  line["notANumber"] = result.notANumber;
  line["fault"] = result.fault;
  return line;
}

// Runs this program again for battles first, first + step, ...; answers the child's process id.
pid_t SpawnWorker(const char* self, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(self));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// How a worker ended, when that was not well: empty for an exit with 0.
std::string WorkerDeath(pid_t worker) {
  if (worker <= 0) return "did not start";
  int status = 0;
  if (waitpid(worker, &status, 0) != worker) return "was lost";
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : fmt::format("exited with {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return fmt::format("was killed by signal {}", WTERMSIG(status));
  return "ended in an unknown way";
}

struct Figures {
  int battles = 0, ended = 0, faults = 0, errors = 0, underGround = 0, notANumber = 0;
  double battleSeconds = 0.0, longestWall = 0.0;
  std::map<std::string, int> byScreen, byMode;
  void Add(const Json& line) {
    ++battles;
    ended += line["ended"].get<bool>() ? 1 : 0;
    faults += line["fault"].get<std::string>().empty() ? 0 : 1;
    errors += line["errors"].get<int>();
    underGround += line["underGround"].get<int>();
    notANumber += line["notANumber"].get<int>();
    battleSeconds += line["seconds"].get<double>();
    longestWall = std::max(longestWall, line["wallSeconds"].get<double>());
    ++byScreen[line["screen"].get<std::string>()];
    ++byMode[line["mode"].get<std::string>()];
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays many seeded battles with the bot and checks that each ends cleanly."};
  int battles = 500, jobs = 1, only = -1, first = 0, step = 1;
  uint32_t seed = 1;
  std::string linesFile;
  cli.add_option("--battles", battles, "How many battles the run has");
  cli.add_option("--seed", seed, "The run's seed");
  cli.add_option("--jobs", jobs, "Worker processes");
  cli.add_option("--only", only, "Play only this battle of the run");
  cli.add_option("--lines", linesFile, "Write the battles' JSON lines to this file");
  cli.add_option("--first", first, "Worker: the first battle")->group("");
  cli.add_option("--step", step, "Worker: the step between battles")->group("");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    return cli.exit(failure);
  }
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const auto started = std::chrono::steady_clock::now();

  std::vector<Json> lines;
  if (jobs > 1 && only < 0) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("treadline-soak-{}", getpid());
    fs::create_directories(folder);
    std::vector<pid_t> workers;
    workers.reserve(static_cast<size_t>(jobs));
    for (int job = 0; job < jobs; ++job) {
      workers.push_back(SpawnWorker(argv[0], {"--battles", std::to_string(battles), "--seed", std::to_string(seed),
                                              "--first", std::to_string(job), "--step", std::to_string(jobs), "--lines",
                                              (folder / fmt::format("{}.jsonl", job)).string()}));
    }
    // A worker that did not end well (killed, crashed, out of memory) is a fault of every battle it
    // left without a line.
    std::map<int, std::string> deaths;
    for (int job = 0; job < jobs; ++job) {
      const std::string death = WorkerDeath(workers[static_cast<size_t>(job)]);
      if (!death.empty()) deaths[job] = death;
    }
    std::set<int> played;
    for (int job = 0; job < jobs; ++job) {
      std::ifstream in(folder / fmt::format("{}.jsonl", job));
      for (std::string text; std::getline(in, text);) {
        // The last line of a worker that was killed while it wrote may be cut short.
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.contains("battle")) continue;
        played.insert(line["battle"].get<int>());
        lines.push_back(line);
      }
    }
    fs::remove_all(folder);
    for (int number = 0; number < battles; ++number) {
      if (played.count(number)) continue;
      const auto death = deaths.find(number % jobs);
      soak::BattleResult missing;
      missing.plan.number = number;
      missing.fault = death != deaths.end() ? "its worker " + death->second : "its worker gave no line for it";
      lines.push_back(Line(missing));
    }
    std::sort(lines.begin(), lines.end(),
              [](const Json& a, const Json& b) { return a["battle"].get<int>() < b["battle"].get<int>(); });
  } else {
    soak::RunSettings settings;
    settings.assetRoots = app::FindAssetRoots(argv[0]);
    const soak::PlanLimits limits = soak::ReadLimits(settings);
    std::ofstream file;
    if (!linesFile.empty()) file.open(linesFile);
    for (int number = only >= 0 ? only : first; number < battles; number += only >= 0 ? battles : step) {
      const Json line = Line(soak::PlayBattle(soak::DrawBattle(seed, number, limits), settings));
      (file.is_open() ? static_cast<std::ostream&>(file) : std::cout) << line.dump() << std::endl;
      lines.push_back(line);
    }
    if (first != 0 || step != 1) return 0;  // a worker: the parent sums up
  }

  if (!linesFile.empty() && jobs > 1) {
    std::ofstream file(linesFile);
    for (const Json& line : lines) file << line.dump() << "\n";
  }
  Figures figures;
  for (const Json& line : lines) figures.Add(line);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Json summary;
  summary["battles"] = figures.battles;
  summary["ended"] = figures.ended;
  summary["faults"] = figures.faults;
  summary["errors"] = figures.errors;
  summary["underGround"] = figures.underGround;
  summary["notANumber"] = figures.notANumber;
  summary["endScreens"] = figures.byScreen;
  summary["modes"] = figures.byMode;
  summary["battleMinutes"] = figures.battleSeconds / 60.0;
  summary["wallSeconds"] = wall;
  summary["longestBattleWallSeconds"] = figures.longestWall;
  std::cout << summary.dump() << std::endl;
  for (const Json& line : lines)
    if (!line["fault"].get<std::string>().empty())
      std::cerr << fmt::format("battle {}: {}\n", line["battle"].get<int>(), line["fault"].get<std::string>());
  const int expected = only >= 0 ? 1 : battles;
  return figures.faults == 0 && figures.ended == figures.battles && figures.battles == expected ? 0 : 1;
}
