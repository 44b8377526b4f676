#pragma once
// One run of treadline-drive in a process of its own, over pipes: a test writes command lines, reads
// the answers and may kill the game at any moment.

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
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace drive_test {

class DriveProcess {
 public:
  static constexpr auto kAnswerTimeout = std::chrono::seconds(60);

  /// Starts the driver on `data`; a file size limit stands for a full disk; `extra` are further options.
  DriveProcess(const std::filesystem::path& data, std::optional<rlim_t> fileLimit,
               std::vector<std::string> extra = {}) {
    int toGame[2], fromGame[2];
    EXPECT_EQ(::pipe2(toGame, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(fromGame, O_CLOEXEC), 0);
    // The words are made before the fork: the child only execs.
    std::vector<std::string> words = {TREADLINE_DRIVE, "--data-dir", data.string(), "--seed", "1"};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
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
      ::execv(TREADLINE_DRIVE, argv.data());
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
    const auto until = std::chrono::steady_clock::now() + kAnswerTimeout;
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
