/*
 * Creates the mesh on first use; constructor and destructor stand here because `unique_ptr` needs
 * the complete `NavigationMesh` type.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/navigation_mesh.h"

namespace driftline {

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

NavigationMesh& NavigationSurface::Walkable() {
    if (!mesh) {
        mesh = std::make_unique<NavigationMesh>(*this);
    }
    return *mesh;
}

}  // namespace driftline
