#pragma once
// The one place that includes OpenGL. The renderer uses the OpenGL 3.3 core
// profile, restricted to what OpenGL ES 3.0 also offers (no geometry shaders,
// no fixed-function state, no glPolygonMode, GLSL written to compile as both
// "#version 330 core" and "#version 300 es"), so a phone build can follow by
// swapping this header for <GLES3/gl3.h>.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
