#pragma once

struct JavaVM_;

namespace Engine {

// Makes that machine's classes the native side, and connects com.tolvo.engine.Messages, if it has that class,
// to Application::PostMessage. Loading the program as a Java library does this. Only in a build that found a
// JDK.
void UseJavaClasses(JavaVM_* machine);

}  // namespace Engine
