#pragma once
// The logic moved to the constants library; this name is kept for its older includers.
#include "constants/GorevTanimlari.h"
