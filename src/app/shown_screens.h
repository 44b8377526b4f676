#pragma once
// Which of the game's screens show now, by name ("MAIN", "GAMEPLAY,SECOND_CHANCE"), for what the
// program does around its frames rather than in the game: its run report and its keeping of
// textures.

#include <string>

namespace engine {
class Scene;
}

namespace app {

/// The names of the screens that show, in the order the screen manager knows them, joined by
/// commas; "none" when no screen shows. The top bar is not a screen.
std::string ShownScreens(engine::Scene& scene);

}  // namespace app
