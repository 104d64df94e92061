#pragma once

#include <string>
#include <string_view>

// The parts of a path, by its text alone. A name that starts with a dot, such as ".svn", is all extension.
namespace XFrameWork::PathText {

std::string WithForwardSlashes(std::string_view path);

// These return a view into `path`. For "a/b.c.png" they give "a", "b.c.png", "b.c" and ".png".
std::string_view Folder(std::string_view path);
std::string_view FileName(std::string_view path);
std::string_view Title(std::string_view path);
std::string_view Extension(std::string_view path);

}  // namespace XFrameWork::PathText
