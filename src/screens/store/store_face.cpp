/*
 * Keeps the one shared store pointer, null until Install, replaced by later calls.
 */
#include "screens/store/store_face.h"

namespace store {
namespace {
StoreFace* installed = nullptr;
}  // namespace

StoreFace* StoreFace::Installed() { return installed; }
void StoreFace::Install(StoreFace* face) { installed = face; }

}  // namespace store
