// Writes a packed font as the C++ source of BuiltInFont() (orvex/BuiltInFont.h).
#pragma once

#include "Packing.h"
#include "Rasterise.h"

#include <ostream>
#include <string>

void WriteAtlasSource(std::ostream& out, const RasterisedFont& font, const Atlas& atlas, const std::string& origin);
