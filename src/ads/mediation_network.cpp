/*
 * Keeps one process-wide pointer to the network, null until Install and never deleted here.
 */
#include "ads/mediation_network.h"

namespace ads {
namespace {
MediationNetwork* installed = nullptr;
}

MediationNetwork* MediationNetwork::Installed() { return installed; }
void MediationNetwork::Install(MediationNetwork* network) { installed = network; }

}  // namespace ads
