#include "data/hub/hub_screen_requests.h"

int InappHelper::periodSub(const std::string&) { return 0; }
