#pragma once
// Where tests find the game's assets: the build's generated ones (atlases, sounds) first, then the
// checked-in ones, as the game itself looks for them.

#include <filesystem>
#include <vector>

namespace test_assets {

inline std::filesystem::path Source() { return TREADLINE_ASSETS; }
inline std::filesystem::path Built() { return TREADLINE_BUILD_ASSETS; }
inline std::vector<std::filesystem::path> GameRoots() { return {Built(), Source()}; }
/// The test fixtures over the game's own assets.
inline std::vector<std::filesystem::path> FixtureRoots() { return {TREADLINE_TEST_DATA, Built(), Source()}; }

}  // namespace test_assets
