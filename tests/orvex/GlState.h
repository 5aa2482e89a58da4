// A broad picture of the current context's GL state, taken with glGet*, so
// that a test can tell whether a piece of drawing left any of it changed.
#pragma once

#include <map>
#include <string>
#include <vector>

// Every value by its GL name: switches, the current vertex values, the
// matrices and their stacks, the viewport, blending, depth, stencil,
// polygons, lighting and material, fog, texturing and the bound texture's
// parameters, the client arrays and the pixel-store and transfer state.
using GlState = std::map<std::string, std::vector<double>>;
GlState ReadGlState();

// The names whose values differ between the two, with both values; empty
// when they are the same.
std::vector<std::string> GlStateDifferences(const GlState& before, const GlState& after);
