#include "engine/platform/input.h"

namespace engine {
namespace {
InputState* installed = nullptr;
}  // namespace

InputState& Input() {
  static InputState empty;
  return installed ? *installed : empty;
}

void InstallInput(InputState* state) { installed = state; }

}  // namespace engine
