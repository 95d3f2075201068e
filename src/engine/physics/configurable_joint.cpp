/*
 * Passes enabling and disabling on to the JointProxy that the joint owns from its construction to
 * its destruction.
 */
#include "engine/physics/configurable_joint.h"

#include "engine/physics/detail/joint_proxy.h"

namespace driftline {

ConfigurableJoint::ConfigurableJoint() : proxy(std::make_unique<JointProxy>(*this)) {}
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() {
    proxy->Enable();
}

void ConfigurableJoint::OnDisable() {
    proxy->Disable();
}

}  // namespace driftline
