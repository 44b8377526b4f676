/*
 * Answers a subscription's period through periodOf, or 0 while that is unset.
 */
#include "data/hub/hub_screen_requests.h"

int InappRequests::periodSub(const std::string& skuId) { return periodOf ? periodOf(skuId) : 0; }
