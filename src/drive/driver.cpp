/*
 * Turns command lines into JSON answers about one running game session. Run reads the lines,
 * Execute splits a line into words, and Answer finds the command by its first word and calls it; a
 * thrown CommandError becomes an answer with "ok" false. Input commands here queue events, which
 * RunTicks hands to the session on its next tick. The tables of commands, state fields and hash
 * parts are static, so all drivers in the process share them and other files can fill them before
 * main. The window, renderer and painter are not made until DrawFrame is first called.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/template.h"
#include "engine/frame/frame.h"
#include "engine/frame/renderer_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/prefs.h"
#include "host/desktop_mediation_network.h"

namespace drive {
namespace {

constexpr double kTicksPerSecond = 60.0;
constexpr float kDriverDpi = 160.0f;  // a phone's baseline density

// A static inside the function is built on the first call, so a registration that runs during
// another file's static initialization finds the table ready, whichever file comes first.
std::map<std::string, Driver::StateField>& StateFields() {
  static std::map<std::string, Driver::StateField> fields;
  return fields;
}
// The map sorts by name; this keeps the order of first registration, which is the order the fields
// run in and so the order their keys appear in the answer.
std::vector<std::string>& StateFieldOrder() {
  static std::vector<std::string> order;
  return order;
}
// The order matters as well as the values: the hash in State folds the parts in one after another,
// so swapping two parts changes it.
std::vector<std::function<uint64_t(Driver&)>>& HashParts() {
  static std::vector<std::function<uint64_t(Driver&)>> parts;
  return parts;
}

void Need(const std::vector<std::string>& args, size_t count, const char* usage) {
  if (args.size() != count) throw CommandError{fmt::format("usage: {}", usage)};
}

// Rounds to the nearest tick: 0.5 seconds gives 30, 0.01 gives 1 (from 0.6), and 0.008 gives 0
// (from 0.48), so a very short wait may run nothing.
int64_t SecondsToTicks(double seconds) { return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)); }

// --- the engine's own commands ---------------------------------------------------------------

void Wait(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  Need(args, 1, "wait SECONDS");
  driver.RunTicks(SecondsToTicks(ParseSeconds(args[0])));
  answer["time"] = driver.GetScene().GetTime().unscaledTime;
}

void Key(Driver& driver, const std::vector<std::string>& args, Json&) {
  Need(args, 2, "key down|up KEY");
  if (args[0] != "down" && args[0] != "up") throw CommandError{"usage: key down|up KEY"};
  // No tick runs here. A "key down" and a "key up" with no command between them that runs ticks
  // are both applied in the same tick.
  driver.QueueInput(engine::InputEvent::Key(
      args[0] == "down" ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp, args[1]));
}

void Type(Driver& driver, const std::vector<std::string>& args, Json&) {
  if (args.empty()) throw CommandError{"usage: type TEXT"};
  // SplitWords has dropped the spaces between words, so they are joined again with one space. Text
  // that needs several spaces in a row must be quoted.
  std::string text = args[0];
  for (size_t i = 1; i < args.size(); ++i) text += " " + args[i];
  driver.QueueInput(engine::InputEvent::Typed(text));
}

void Spawn(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  Need(args, 3, "spawn TEMPLATE X Y");
  auto prototype = engine::Assets::Load<engine::Template>(args[0]);
  if (!prototype) throw CommandError{fmt::format("no template \"{}\"", args[0])};
  // Instantiate is given no scene, so the driver's own is made current first.
  driver.GetScene().MakeCurrent();
  const glm::vec3 at(static_cast<float>(ParseNumber(args[1], "x")), static_cast<float>(ParseNumber(args[2], "y")),
                     0.0f);
  engine::Object* made = engine::Instantiate(*prototype->Root(), at, prototype->Root()->LocalRotation());
  if (!made) throw CommandError{"the template could not be placed"};
  answer["object"] = made->Path();
}

// Calls an object's message handlers by name, as a test map calls its rigs.
void Message(Driver& driver, const std::vector<std::string>& args, Json&) {
  if (args.size() < 2 || args.size() > 3) throw CommandError{"usage: message OBJECT MESSAGE [ARGUMENT]"};
  driver.GetScene().MakeCurrent();
  // A missing argument and an empty quoted one look the same to the handler: both arrive as an
  // empty string.
  if (!driver.GetScene().SendMessage(args[0], args[1], args.size() == 3 ? args[2] : std::string()))
    throw CommandError{fmt::format("no active object \"{}\" answers \"{}\"", args[0], args[1])};
}

void State(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  Need(args, 0, "state");
  // Asking for the state can change it: a field may empty what it reports, as the events field
  // does, so two calls in a row can differ. The engine's keys are written afterwards and would
  // replace a field's key of the same name.
  for (const std::string& name : StateFieldOrder()) StateFields()[name](driver, answer);
  answer["objects"] = driver.GetScene().ObjectCount();
  answer["drawCalls"] = driver.LastDrawCalls();
  answer["pixelFill"] = driver.LastPixelFill();
  // FNV-1a over the parts: the battle's bodies and health.
  uint64_t hash = 1469598103934665603ull;
  for (auto& part : HashParts()) {
    uint64_t value = part(driver);
    // Takes the value's eight bytes from the lowest up by shifting, so the result does not depend
    // on the machine's byte order. A part that returns 0 still multiplies eight times and so still
    // alters the hash.
    for (int i = 0; i < 8; ++i) {
      hash ^= (value >> (i * 8)) & 0xFFu;
      hash *= 1099511628211ull;
    }
  }
  // Sent as text because many JSON readers hold numbers as doubles, which are exact only up to
  // 2^53.
  answer["hash"] = fmt::format("{:016x}", hash);
}

void Shot(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  Need(args, 1, "shot FILE.png");
  // Drawing comes first: it also sets the draw call and pixel fill figures answered below.
  engine::Renderer& renderer = driver.DrawFrame();
  std::string error;
  if (!renderer.SaveScreenshot(args[0], &error)) throw CommandError{fmt::format("cannot write {}: {}", args[0], error)};
  answer["file"] = args[0];
  answer["drawCalls"] = driver.LastDrawCalls();
  answer["pixelFill"] = driver.LastPixelFill();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string DumpAnswer(const Json& answer) {
  // Text from the game (a name, a stored value) may hold bytes that are not UTF-8: they are shown as
  // U+FFFD rather than ending the run.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Quotes switch grouping on and off and are themselves dropped, even inside a word: tap "a b"c
// gives "tap" and "a bc". There is no escape for a quote, and an unclosed one runs to the end of
// the line. `any` records that a word has begun, so "" yields an empty word while repeated spaces
// yield none. A carriage return counts as a space, so lines ending in CRLF work.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) words.push_back(std::move(word));
      // A moved-from string has no specified content; clearing it makes it a known empty one for
      // the next word.
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(std::move(word));
  return words;
}

double ParseNumber(const std::string& text, const char* what) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The end pointer must reach the end of the text, which rejects "12x". Empty text needs its own
  // test, since there the end pointer matches and the value would be 0. The finite test rejects
  // "inf", "nan" and overflow such as "1e999".
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
    throw CommandError{fmt::format("{} must be a number, not \"{}\"", what, text)};
  return value;
}

double ParseSeconds(const std::string& text) {
  const double seconds = ParseNumber(text, "seconds");
  if (seconds < 0.0) throw CommandError{"seconds must not be negative"};
  // More ticks than a week's would not end in any run, and far more do not fit the tick count.
  if (seconds > kLongestWait) throw CommandError{fmt::format("seconds must be at most {:.0f} (a week)", kLongestWait)};
  return seconds;
}

std::map<std::string, Driver::Command, std::less<>>& Driver::Commands() {
  // The built-in commands go in when the table is first touched, before any AddCommand can assign
  // to it, so a command added under a built-in name replaces the built-in.
  static std::map<std::string, Command, std::less<>> commands = {
      {"wait", Wait},       {"key", Key},     {"type", Type}, {"spawn", Spawn},
      {"message", Message}, {"state", State}, {"shot", Shot},
  };
  return commands;
}

void Driver::AddCommand(std::string name, Command command) { Commands()[std::move(name)] = std::move(command); }

void Driver::AddStateField(std::string name, StateField field) {
  // A name enters the order once: replacing a field keeps its old place and does not run it twice.
  // This test must come before `name` is moved from below.
  if (!StateFields().count(name)) StateFieldOrder().push_back(name);
  StateFields()[std::move(name)] = std::move(field);
}

void Driver::AddHashPart(std::function<uint64_t(Driver&)> part) { HashParts().push_back(std::move(part)); }

// On failure returns null with the reason in `error`. The half-built driver is then destroyed,
// which also removes a temporary folder already made.
std::unique_ptr<Driver> Driver::Start(const DriverOptions& options, std::string& error) {
  auto driver = std::unique_ptr<Driver>(new Driver());
  driver->options_ = options;
  app::SessionOptions session;
  session.assetRoots = options.assetRoots;
  session.seed = options.seed.value_or(1);
  session.clockUtcMs = options.clockUtcMs.value_or(0);
  session.sound = false;
  session.remoteConfig = options.remoteConfig;
  // One device for every run, whatever the machine's locale.
  session.locale = "en_US";
  if (options.dataDir) {
    session.dataDir = options.dataDir;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "treadline-drive-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so afterwards `pattern` holds the path of the
    // folder it created.
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a temporary data folder";
      return nullptr;
    }
    driver->temporaryFolder_ = pattern;
    session.dataDir = driver->temporaryFolder_;
  }
  driver->session_ = app::GameSession::Start(session, error);
  if (!driver->session_) return nullptr;
  // The screen size is set before the main scene loads, so the scene does not start without it.
  driver->session_->SetScreen({options.width, options.height}, kDriverDpi);
  if (options.loadMainScene) driver->session_->LoadMainScene();
  return driver;
}

Driver::~Driver() {
  // Goes from user to used: the painter holds the renderer, which was made from the window. The
  // session must end before its data folder is deleted.
  painter_.reset();
  renderer_.reset();
  window_.reset();
  session_.reset();
  if (!temporaryFolder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder_, ignored);
  }
}

void Driver::QueueInput(engine::InputEvent event) { pending_.push_back(std::move(event)); }

// Queued events are applied in the first tick and then cleared, so later ticks see no repeats.
// With zero ticks nothing runs and the events stay queued for the next call.
void Driver::RunTicks(int64_t ticks) {
  for (int64_t i = 0; i < ticks; ++i) {
    engine::InputState& input = session_->Input();
    input.BeginFrame();
    for (const auto& event : pending_) input.Apply(event);
    session_->FeedInput(pending_, glm::vec2(static_cast<float>(options_.width), static_cast<float>(options_.height)));
    pending_.clear();
    session_->Tick();
  }
}

// Checks before each tick and once more after the last: one second allows up to 60 ticks and 61
// checks, and zero seconds just checks once.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
  const int64_t limit = SecondsToTicks(seconds);
  for (int64_t i = 0; i < limit; ++i) {
    if (done()) return true;
    RunTicks(1);
  }
  return done();
}

engine::Renderer& Driver::DrawFrame() {
  // Made on first use, so a script that never draws needs no window. If creation fails, the
  // command fails and a later draw tries again.
  if (!renderer_) {
    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.size = {options_.width, options_.height};
    windowOptions.hidden = true;
    window_ = engine::Window::Create(windowOptions, &error);
    if (!window_) throw CommandError{fmt::format("cannot draw: {}", error)};
    engine::RendererOptions rendererOptions;
    rendererOptions.vsync = false;
    rendererOptions.targetSize = {options_.width, options_.height};
    for (const auto& root : options_.assetRoots) {
      std::error_code ignored;
      // The first root that has an atlas folder wins; the rest are not looked at.
      if (std::filesystem::is_directory(root / "atlas", ignored)) {
        rendererOptions.atlasDir = (root / "atlas").string();
        break;
      }
    }
    renderer_ = engine::Renderer::Create(*window_, rendererOptions, &error);
    if (!renderer_) throw CommandError{fmt::format("cannot draw: {}", error)};
  }
  if (!painter_) painter_ = std::make_unique<engine::RendererPainter>(*renderer_);
  engine::DrawScene(GetScene(), *renderer_, *painter_);
  // The ads' overlay is drawn after the scene so that it lies on top.
  engine::DrawInterfaceOver(session_->AdNetwork().Overlay(), *renderer_, *painter_);
  lastDrawCalls_ = renderer_->DrawCallCount();
  lastPixelFill_ = renderer_->PixelFill();
  return *renderer_;
}

void Driver::Answer(Json& answer, const std::string& name, const std::vector<std::string>& args) {
  auto it = Commands().find(name);
  if (it == Commands().end()) throw CommandError{fmt::format("unknown command \"{}\"", name)};
  it->second(*this, args, answer);
}

std::optional<Json> Driver::Execute(std::string_view line) {
  if (!engine::IsValidUtf8(line)) {
    ++failed_;
    return Json{{"ok", false}, {"error", "the command is not UTF-8 text"}};
  }
  std::vector<std::string> words = SplitWords(line);
  // Blank lines and comments get no answer and do not count as failures.
  if (words.empty() || words[0].starts_with("#")) return std::nullopt;
  const std::string name = words[0];
  words.erase(words.begin());
  Json answer = Json::object();
  answer["ok"] = true;
  try {
    Answer(answer, name, words);
  } catch (const CommandError& failure) {
    // Starts afresh so that keys the command wrote before failing do not appear beside the error.
    // Changes it already made to the game are not undone.
    answer = Json::object();
    answer["ok"] = false;
    answer["error"] = failure.message;
  } catch (const std::exception& failure) {
    answer = Json::object();
    answer["ok"] = false;
    answer["error"] = failure.what();
  }
  if (!answer["ok"].get<bool>()) ++failed_;
  return answer;
}

int Driver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    std::optional<Json> answer = Execute(line);
    // Whoever reads an answer may stop the game next: once no further line waits, what the commands
    // changed is on disk before the answer goes out. Lines that come together (a step of several
    // settings) still reach the disk together.
    if (in.rdbuf()->in_avail() <= 0 && engine::Prefs().HasPendingChanges()) engine::Prefs().Commit();
    // std::endl flushes, so a program waiting at the other end of a pipe gets the answer at once.
    if (answer) out << DumpAnswer(*answer) << std::endl;
  }
  // Errors the game logged need not have failed a command, so they get an extra line after the
  // last answer and make the exit code 1 even when every command succeeded.
  const int errors = engine::Log::ErrorCount();
  if (errors > 0) {
    out << Json{{"ok", false},
                {"error", fmt::format("{} error(s) logged; first: {}", errors, engine::Log::FirstError())}}
               .dump(-1, ' ', false, Json::error_handler_t::replace)
        << std::endl;
  }
  return failed_ > 0 || errors > 0 ? 1 : 0;
}

}  // namespace drive
