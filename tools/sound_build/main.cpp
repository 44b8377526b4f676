// sound_build: renders one sound recipe (JSON) into a 16-bit, 44.1 kHz WAV file.
// The asset build runs it once for each recipe; a broken recipe fails the build naming the file and the field.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "synth/recipe_parser.h"
#include "synth/render.h"
#include "synth/wav_writer.h"

namespace {

// Writes beside the target and renames, so that a failed or interrupted run never leaves half a file
// that the build would take as up to date.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
  std::filesystem::path aside = path;
  aside += ".part";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = fmt::format("cannot write {}", aside.string());
      return false;
    }
  }
  std::filesystem::rename(aside, path, code);
  if (code) {
    error = fmt::format("cannot rename {} to {}: {}", aside.string(), path.string(), code.message());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders a sound recipe into a WAV file."};
  std::string recipePath;
  std::string outputPath;
  bool quiet = false;
  app.add_option("recipe", recipePath, "recipe JSON file")->required();
  app.add_option("-o,--output", outputPath, "WAV file to write")->required();
  app.add_flag("-q,--quiet", quiet, "print nothing on success");
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(recipePath, std::ios::binary);
  if (!in) {
    fmt::print(stderr, "{}: cannot read the recipe\n", recipePath);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  soundbuild::ParseResult parsed = soundbuild::ParseRecipe(text.str(), recipePath);
  if (!parsed.recipe) {
    fmt::print(stderr, "{}\n", parsed.error);
    return 1;
  }
  soundbuild::Sound sound = soundbuild::Render(*parsed.recipe);
  std::string error;
  if (!WriteFile(outputPath, soundbuild::EncodeWav(sound), error)) {
    fmt::print(stderr, "{}: {}\n", recipePath, error);
    return 1;
  }
  if (!quiet) {
    float seconds = static_cast<float>(sound.buffer.Frames()) / soundbuild::kSampleRateF;
    fmt::print("{}: {:.3f} s, {} channel(s){}\n", outputPath, seconds, sound.buffer.Channels(),
               sound.looped ? ", looped" : "");
  }
  return 0;
}
