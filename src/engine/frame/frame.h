#pragma once
// A frame as the player sees it: the window's input handed to the interface, then the picture
// (the world, then the interface over it). Drawing changes nothing in the game.

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"

namespace engine {

class RendererPainter;

/// Hands this tick's pointer and key events to the interface. Positions are drawable pixels with
/// y up, as the window gives them.
void FeedInterface(Scene& scene, const std::vector<InputEvent>& events, glm::vec2 drawableSize);

/// Clears the picture with the main camera's background (ink without a camera) and draws the
/// scene's world and interface into it; the caller presents or saves it.
void DrawScene(Scene& scene, Renderer& renderer, RendererPainter& painter);

/// Draws another scene's interface over the picture, without clearing it: what the host puts over
/// the game, such as an ad.
void DrawInterfaceOver(const Scene& scene, Renderer& renderer, RendererPainter& painter);

}  // namespace engine
