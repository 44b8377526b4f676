#pragma once
// The game's driver as a program of its own, spoken to over pipes: the tests that kill the game at a
// moment of their choosing and start it again on the same data folder use it.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace drive_test {

inline constexpr auto kDriveAnswerTimeout = std::chrono::seconds(60);

/// One run of treadline-drive over pipes, as a separate program that a test may kill at any moment.
class DriveProcess {
 public:
  DriveProcess(const std::filesystem::path& data, std::optional<rlim_t> fileLimit, int seed = 1) {
    const std::string seedText = std::to_string(seed);
    int toGame[2], fromGame[2];
    EXPECT_EQ(::pipe2(toGame, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(fromGame, O_CLOEXEC), 0);
    const std::string dataDir = data.string();
    pid = ::fork();
    if (pid == 0) {
      ::dup2(toGame[0], STDIN_FILENO);
      ::dup2(fromGame[1], STDOUT_FILENO);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);
      if (fileLimit) {
        rlimit limit{*fileLimit, *fileLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      ::execl(TREADLINE_DRIVE, TREADLINE_DRIVE, "--data-dir", dataDir.c_str(), "--seed", seedText.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    in = toGame[1];
    out = fromGame[0];
  }
  ~DriveProcess() {
    Kill();
    ::close(in);
    ::close(out);
  }

  void Send(const std::string& lines) {
    std::string_view rest = lines;
    while (!rest.empty()) {
      const ssize_t written = ::write(in, rest.data(), rest.size());
      if (written <= 0) return;  // the game is gone
      rest.remove_prefix(static_cast<size_t>(written));
    }
  }
  /// The next answer, or nullopt once the game has gone.
  std::optional<nlohmann::json> Answer() {
    const auto until = std::chrono::steady_clock::now() + kDriveAnswerTimeout;
    for (;;) {
      if (const size_t end = buffer.find('\n'); end != std::string::npos) {
        nlohmann::json answer = nlohmann::json::parse(buffer.substr(0, end));
        buffer.erase(0, end + 1);
        return answer;
      }
      char chunk[4096];
      const ssize_t got = ::read(out, chunk, sizeof chunk);
      if (got <= 0 || std::chrono::steady_clock::now() > until) return std::nullopt;
      buffer.append(chunk, static_cast<size_t>(got));
    }
  }
  std::optional<nlohmann::json> Ask(const std::string& line) {
    Send(line + "\n");
    return Answer();
  }
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }

 private:
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  std::string buffer;
};

}  // namespace drive_test
