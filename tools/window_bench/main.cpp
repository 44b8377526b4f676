// window_bench: starts the player's program in a real window on the current X display, plays the
// first battle through the mouse and the keyboard, and reports how long the window and the first
// picture took, how much memory and CPU the program takes on the home screen and in the battle (and
// memory on the win screen), and how long a battle takes from the tap on Play to its first picture.
//
//   window_bench [--program FILE] [--size WxH] [--battle-seconds S] [--empty]
//
// The program tells the tool what it shows through its report (TREADLINE_REPORT); the tool reads
// memory from /proc and moves the pointer and keys with xdotool. --empty measures a bare SDL
// window with a renderer the same way, as the floor that every windowed program pays.

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kStartTimeoutMs = 20000.0;   // the home screen must show within this
constexpr double kBattleTimeoutMs = 10000.0;  // the battle must show this long after the tap
constexpr double kSettleMs = 2000.0;          // a screen's fades and loads are over by then
constexpr double kBattleSampleMs = 4000.0;    // the battle's memory is read this far in
constexpr double kEmptyWindowMs = 3000.0;     // how long the bare window stays open
constexpr double kCpuSampleMs = 2000.0;       // the home screen's CPU is read over this long
constexpr double kPollMs = 20.0;
constexpr Uint32 kFrameMs = 16;  // the bare window's pace, as a display's would be
// The first battle's lessons, as a player at the keys goes through them.
constexpr double kDriveLessonMs = 3000.0;
constexpr double kAimLessonMs = 1500.0;
constexpr double kFoeArrivesMs = 3000.0;
constexpr double kLowerBarrelMs = 3000.0;

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void SleepMs(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

struct Memory {
  long rssKb = 0;
  long hwmKb = 0;
};

std::optional<Memory> ReadMemory(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  if (!status) return std::nullopt;
  Memory memory;
  for (std::string line; std::getline(status, line);) {
    std::istringstream in(line);
    std::string key;
    long kb = 0;
    in >> key >> kb;
    if (key == "VmRSS:") memory.rssKb = kb;
    if (key == "VmHWM:") memory.hwmKb = kb;
  }
  return memory;
}

/// CPU milliseconds the process has used so far, all its threads (the rasteriser's too).
std::optional<double> ReadCpuMs(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  std::string line;
  if (!stat || !std::getline(stat, line)) return std::nullopt;
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream in(line.substr(close + 1));
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  // After the name: state is field 3 of the file, utime 14 and stime 15.
  constexpr size_t kUtime = 14 - 3, kStime = 15 - 3;
  if (fields.size() <= kStime) return std::nullopt;
  const double ticks = std::stod(fields[kUtime]) + std::stod(fields[kStime]);
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// CPU over wall-clock time between two readings: CPU milliseconds a second.
struct CpuSpan {
  std::optional<double> cpuFrom;
  double wallFrom = 0.0;
  std::optional<double> msPerSecond;

  void Begin(pid_t pid) {
    cpuFrom = ReadCpuMs(pid);
    wallFrom = NowMs();
  }
  void End(pid_t pid) {
    const std::optional<double> cpu = ReadCpuMs(pid);
    const double wall = NowMs() - wallFrom;
    if (cpu && cpuFrom && wall > 0.0) msPerSecond = (*cpu - *cpuFrom) * 1000.0 / wall;
  }
};

void PrintCpu(const char* where, const CpuSpan& span) {
  // At a display's 60 frames a second, a frame's share is a sixtieth of it.
  if (span.msPerSecond)
    fmt::print("cpu {:12}  {:6.0f} ms a second, {:5.1f} ms a frame at 60 a second\n", where, *span.msPerSecond,
               *span.msPerSecond / 60.0);
}

std::string Mb(long kb) { return fmt::format("{:.0f} MB", static_cast<double>(kb) / 1024.0); }

/// A child process with its own environment additions; ended with SIGTERM, as a desktop closes it.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry(*e);
      if (!extraEnv.contains(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [key, value] : extraEnv) env.push_back(key + "=" + value);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    spawnedMs = NowMs();
    if (posix_spawn(&pid, args.front().c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  }
  ~Child() { Stop(); }

  bool Running() {
    if (pid <= 0) return false;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid = -1;
      return false;
    }
    return true;
  }
  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 250 && Running(); ++i) SleepMs(kPollMs);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }

  pid_t pid = -1;
  double spawnedMs = 0.0;
};

/// Runs a short command to its end (xdotool); its standard output.
std::string Run(const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args.front().c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  if (spawned == 0) waitpid(pid, nullptr, 0);
  return output;
}

/// What the program's report has said so far, read again as it grows.
class Report {
 public:
  explicit Report(fs::path file) : path(std::move(file)) {}

  void Read() {
    std::ifstream in(path);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line still being written
      offset += line.size() + 1;
      Take(line);
    }
  }

  std::optional<double> start, window, scene, frame;
  int firstFrameDrawCalls = 0;
  struct Shown {
    double ms = 0.0;
    std::string screens;
  };
  std::vector<Shown> shown;
  std::vector<double> presses;
  std::map<std::string, std::pair<int, int>> controls;  // name -> window pixels
  std::map<std::string, int> mostDrawCalls;             // screens -> most draw calls of a frame

  bool Shows(const std::string& screen) const {
    if (shown.empty()) return false;
    std::istringstream in(shown.back().screens);
    for (std::string name; std::getline(in, name, ',');) {
      if (name == screen) return true;
    }
    return false;
  }

 private:
  void Take(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "start") {
      start.emplace();
      in >> *start;
    } else if (word == "scene") {
      scene.emplace();
      in >> *scene;
    } else if (word == "window") {
      window.emplace();
      in >> *window;
    } else if (word == "frame") {
      frame.emplace();
      std::string label;
      in >> *frame >> label >> firstFrameDrawCalls;
    } else if (word == "screens") {
      Shown entry;
      in >> entry.ms >> entry.screens;
      shown.push_back(entry);
      controls.clear();
    } else if (word == "most") {
      std::string screens, label;
      int calls = 0;
      in >> screens >> label >> calls;
      mostDrawCalls[screens] = std::max(mostDrawCalls[screens], calls);
    } else if (word == "press") {
      double ms = 0.0;
      in >> ms;
      presses.push_back(ms);
    } else if (word == "control") {
      std::string name;
      int x = 0, y = 0;
      in >> name >> x >> y;
      controls[name] = {x, y};
    }
  }

  fs::path path;
  size_t offset = 0;
};

bool WaitFor(Child& child, Report& report, double timeoutMs, const std::function<bool()>& done) {
  const double until = NowMs() + timeoutMs;
  while (NowMs() < until) {
    report.Read();
    if (done()) return true;
    if (!child.Running()) return false;
    SleepMs(kPollMs);
  }
  return false;
}

/// Runs a bare window as the child of --empty: a renderer like the game's, one cleared picture a
/// display frame, until it is told to stop.
int EmptyWindow(const std::string& reportPath, int width, int height) {
  std::FILE* report = std::fopen(reportPath.c_str(), "w");
  if (!report || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  std::fprintf(report, "window %.1f\n", NowMs());
  std::fflush(report);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  bool first = true;
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) running = false;
    }
    SDL_SetRenderDrawColor(renderer, 27, 21, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      std::fprintf(report, "frame %.1f drawCalls 0\n", NowMs());
      std::fflush(report);
      first = false;
    }
    SDL_Delay(kFrameMs);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::fclose(report);
  return 0;
}

struct Options {
  std::string program = TREADLINE_PROGRAM;
  std::string size = "1280x720";
  double battleSeconds = 240.0;
  int tankLevel = 200;
  bool empty = false;
  bool keep = false;             // leaves the data folder (and the game's log) behind
  std::string emptyChildReport;  // set when this process is the bare window
};

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  int w = 0, h = 0;
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return std::nullopt;
  return std::make_pair(w, h);
}

void PrintStart(const Report& report, const Child& child) {
  if (report.start) fmt::print("program start   {:7.1f} ms\n", *report.start - child.spawnedMs);
  if (report.window) fmt::print("window          {:7.1f} ms\n", *report.window - child.spawnedMs);
  if (report.scene) fmt::print("scene made      {:7.1f} ms\n", *report.scene - child.spawnedMs);
  if (report.frame) fmt::print("first frame     {:7.1f} ms\n", *report.frame - child.spawnedMs);
  for (const Report::Shown& shown : report.shown) {
    if (shown.screens.find("MAIN") != std::string::npos) {
      fmt::print("home screen     {:7.1f} ms (its first frame)\n", shown.ms - child.spawnedMs);
      break;
    }
  }
}

void PrintMemory(const char* where, const std::optional<Memory>& memory) {
  if (memory) fmt::print("memory {:9}  VmRSS {:>7}  VmHWM {:>7}\n", where, Mb(memory->rssKb), Mb(memory->hwmKb));
}

int MeasureEmpty(const Options& options, const fs::path& folder) {
  const fs::path reportFile = folder / "report.txt";
  Child child(
      {fs::read_symlink("/proc/self/exe").string(), "--empty-child", reportFile.string(), "--size", options.size}, {});
  Report report(reportFile);
  if (!WaitFor(child, report, kStartTimeoutMs, [&] { return report.frame.has_value(); })) {
    fmt::print(stderr, "window_bench: the bare window did not show\n");
    return 1;
  }
  CpuSpan cpu;
  cpu.Begin(child.pid);
  SleepMs(kEmptyWindowMs - (NowMs() - *report.frame));
  cpu.End(child.pid);
  const std::optional<Memory> memory = ReadMemory(child.pid);
  fmt::print("bare SDL window {}\n", options.size);
  PrintStart(report, child);
  PrintMemory("open", memory);
  PrintCpu("open", cpu);
  return 0;
}

int MeasureGame(const Options& options, const fs::path& folder) {
  const fs::path reportFile = folder / "report.txt";
  const fs::path dataDir = folder / "data";
  std::map<std::string, std::string> env{{"TREADLINE_REPORT", reportFile.string()}};
  if (!std::getenv("SDL_AUDIODRIVER")) env["SDL_AUDIODRIVER"] = "dummy";
  // The tool's player only drives and fires; a tank of a high level carries it through the first
  // battle, which plays as it does for anyone otherwise.
  if (options.tankLevel > 1) {
    const fs::path driver = fs::path(options.program).parent_path() / "treadline-drive";
    const fs::path script = folder / "prepare.drive";
    std::ofstream(script) << fmt::format("tank 1 {} 1\n", options.tankLevel);
    Child prepare({driver.string(), "--data-dir", dataDir.string(), script.string()},
                  {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    int status = 0;
    if (prepare.pid <= 0 || waitpid(prepare.pid, &status, 0) != prepare.pid || status != 0) {
      fmt::print(stderr, "window_bench: {} could not set up the tank\n", driver.string());
      return 1;
    }
    prepare.pid = -1;
  }
  Child child({options.program, "--data-dir", dataDir.string(), "--size", options.size}, env);
  if (child.pid <= 0) {
    fmt::print(stderr, "window_bench: cannot start {}\n", options.program);
    return 1;
  }
  Report report(reportFile);
  auto fail = [&](const std::string& why) {
    fmt::print(stderr, "window_bench: {} (screens: {})\n", why,
               report.shown.empty() ? std::string("none") : report.shown.back().screens);
    return 1;
  };

  if (!WaitFor(child, report, kStartTimeoutMs, [&] { return report.controls.contains("playBtn"); })) {
    return fail("the home screen's Play button never became reachable");
  }
  const std::string windowId = Run({"xdotool", "search", "--sync", "--pid", std::to_string(child.pid)});
  std::istringstream ids(windowId);
  std::string window;
  ids >> window;
  if (window.empty()) return fail("xdotool finds no window of the program");
  Run({"xdotool", "windowactivate", "--sync", window});
  SleepMs(kSettleMs);
  CpuSpan homeCpu;
  homeCpu.Begin(child.pid);
  SleepMs(kCpuSampleMs);
  homeCpu.End(child.pid);
  report.Read();
  const std::optional<Memory> home = ReadMemory(child.pid);
  const auto play = report.controls.find("playBtn");
  if (play == report.controls.end()) return fail("the Play button went away");

  const size_t pressesBefore = report.presses.size();
  const double clicked = NowMs();
  Run({"xdotool", "mousemove", "--window", window, std::to_string(play->second.first),
       std::to_string(play->second.second), "click", "1"});
  if (!WaitFor(child, report, kBattleTimeoutMs, [&] { return report.Shows("GAMEPLAY"); })) {
    return fail("no battle after the tap on Play");
  }
  const double battleShown = report.shown.back().ms;
  CpuSpan battleCpu;
  battleCpu.Begin(child.pid);
  const double pressed = report.presses.size() > pressesBefore ? report.presses[pressesBefore] : clicked;

  // As the first battle's lessons ask: drive, stand and raise the barrel, fire; then lower the
  // barrel all the way (the foes come close), and drive and fire to the end.
  auto hold = [&](const char* key, double ms) {
    Run({"xdotool", "keydown", key});
    SleepMs(ms);
    Run({"xdotool", "keyup", key});
  };
  hold("d", kDriveLessonMs);
  SleepMs(kBattleSampleMs - (NowMs() - battleShown));
  battleCpu.End(child.pid);
  const std::optional<Memory> battle = ReadMemory(child.pid);
  hold("w", kAimLessonMs);
  // The aim stays locked until the fire lesson, once the lesson's foe has come in.
  SleepMs(kFoeArrivesMs);
  Run({"xdotool", "keydown", "space"});
  hold("s", kLowerBarrelMs);
  Run({"xdotool", "keydown", "d"});
  const double battleEnds = NowMs() + options.battleSeconds * 1000.0;
  bool won = false;
  while (NowMs() < battleEnds && child.Running()) {
    report.Read();
    if (report.Shows("WIN")) {
      won = true;
      break;
    }
    if (report.Shows("LOSE")) break;
    if (report.controls.contains("noThanks")) {
      const auto at = report.controls["noThanks"];
      Run({"xdotool", "mousemove", "--window", window, std::to_string(at.first), std::to_string(at.second), "click",
           "1"});
    }
    SleepMs(kPollMs * 5.0);
  }
  Run({"xdotool", "keyup", "d", "space"});
  std::optional<Memory> win;
  if (won) {
    SleepMs(kSettleMs);
    win = ReadMemory(child.pid);
  }
  child.Stop();
  report.Read();

  fmt::print("treadline {}\n", options.size);
  PrintStart(report, child);
  fmt::print("battle start    {:7.1f} ms from the press on Play\n", battleShown - pressed);
  PrintMemory("home", home);
  PrintMemory("battle", battle);
  PrintCpu("home", homeCpu);
  PrintCpu("battle", battleCpu);
  if (won) {
    PrintMemory("win", win);
  } else {
    fmt::print("memory win       (the battle was {})\n", report.Shows("LOSE") ? "lost" : "not over in time");
  }
  for (const auto& [screens, calls] : report.mostDrawCalls) fmt::print("draw calls {:>4}  {}\n", calls, screens);
  return won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Times the player's program in a real window and reads its memory on each screen.");
  Options options;
  cli.add_option("--program", options.program, "The player's program")->check(CLI::ExistingFile);
  cli.add_option("--size", options.size, "Window size")->type_name("WxH");
  cli.add_option("--battle-seconds", options.battleSeconds, "Longest wait for the battle's end");
  cli.add_option("--tank-level", options.tankLevel, "Level of the first tank, set through the driver before the run");
  cli.add_flag("--empty", options.empty, "Measure a bare SDL window instead");
  cli.add_flag("--keep", options.keep, "Keep the game's data folder and report, and print where they are");
  cli.add_option("--empty-child", options.emptyChildReport)->group("");
  CLI11_PARSE(cli, argc, argv);
  const auto size = ParseSize(options.size);
  if (!size) {
    fmt::print(stderr, "window_bench: --size wants WxH\n");
    return 2;
  }
  if (!options.emptyChildReport.empty()) return EmptyWindow(options.emptyChildReport, size->first, size->second);
  if (!std::getenv("DISPLAY")) {
    fmt::print(stderr, "window_bench: needs an X display (DISPLAY)\n");
    return 2;
  }

  std::string pattern = (fs::temp_directory_path() / "window_bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    fmt::print(stderr, "window_bench: cannot make a temporary folder\n");
    return 1;
  }
  const fs::path folder(pattern);
  const int result = options.empty ? MeasureEmpty(options, folder) : MeasureGame(options, folder);
  std::error_code error;
  if (options.keep) {
    fmt::print("kept {}\n", folder.string());
  } else {
    fs::remove_all(folder, error);
  }
  return result;
}
