#include "games/shapes/piece.h"
#include "frontend/sdl/painter.h"
