/*
 * Clears, sets the camera and draws BareScene with texturing on just around it; matrix mode,
 * projection and viewport are the caller's to set.
 */
#include "BareFrameCalls.h"

#include "BareScene.h"

void BareFrameCalls(const GLuint* ids)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glTranslatef(0.0f, 0.0f, 0.0f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    BareScene(ids);
    glDisable(GL_TEXTURE_2D);
    glFlush();
}
