/*
 * Opens a GL ES 3.0 window through SDL, links one small program, draws a single time, swaps and
 * exits without an event loop. It returns a failure if the window or the context can't be made.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

// The least that shows a frame: a window of the player's size, a context and one triangle.

static void Attach(GLuint program, GLenum stage, const char* code) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &code, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  // These must be set before the window is created, as SDL reads them then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;

  const GLuint program = glCreateProgram();
  // The corners come from the vertex number alone, so no buffer is bound: 0, 1 and 2 give (0, 0),
  // (1, 0) and (0, 1).
  Attach(program, GL_VERTEX_SHADER,
         "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID / 2, 0, 1); }");
  Attach(program, GL_FRAGMENT_SHADER,
         "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
  glLinkProgram(program);
  glUseProgram(program);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(window);
}
