/// @file
/// OpenGL and GLU, as the Orvex headers include them: what Mesa's gl.h
/// gives on Linux, and on Windows gl.h (1.1) with glext.h's names of the
/// later versions, which a driver gives at run time. Windows' gl.h
/// wants windows.h before it (mingw-w64's includes it itself); the two
/// names it takes from there are given here instead and taken back after,
/// so that including Orvex brings none of windows.h's macros along.
#pragma once

#if defined(_WIN32) && !defined(APIENTRY)
#define APIENTRY __stdcall
#define ORVEX_OWN_APIENTRY
#endif
#if defined(_WIN32) && !defined(WINGDIAPI)
#define WINGDIAPI __declspec(dllimport)
#define ORVEX_OWN_WINGDIAPI
#endif
// The Windows SDK's glu.h declares its callbacks with it.
#if defined(_WIN32) && !defined(CALLBACK)
#define CALLBACK __stdcall
#define ORVEX_OWN_CALLBACK
#endif

#include <GL/gl.h>
#include <GL/glu.h>
#ifdef _WIN32
#include <GL/glext.h>
#endif

#ifdef ORVEX_OWN_APIENTRY
#undef APIENTRY
#undef ORVEX_OWN_APIENTRY
#endif
#ifdef ORVEX_OWN_WINGDIAPI
#undef WINGDIAPI
#undef ORVEX_OWN_WINGDIAPI
#endif
#ifdef ORVEX_OWN_CALLBACK
#undef CALLBACK
#undef ORVEX_OWN_CALLBACK
#endif
