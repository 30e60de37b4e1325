#include "shell/menu.h"
#include "platform/engine.h"
#include <games/birds/level_manager.h>
