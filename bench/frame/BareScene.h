// The demo's scene in plain GL 1.1, with no form and no Orvex code: what
// the bare references of the frame and of the soak draw.
#pragma once

#include "OpenGl.h"

// The cube of half edge 1, two faces to each of the three textures.
void BareCube(const GLuint* ids);

// The sheared cube with its specular highlights, the material and light
// model put back after, as the demo's DrawScene.
void BareScene(const GLuint* ids);
