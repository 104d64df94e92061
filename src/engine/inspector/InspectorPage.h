#pragma once

#include <string_view>

// The remote inspector's page: the log, and a line for console commands. It asks for the password once and
// keeps it in the page's memory only. Log text is put in as text, never as markup.
namespace Engine::InspectorPage {

extern const std::string_view kHtml;
extern const std::string_view kStyle;
extern const std::string_view kScript;

}  // namespace Engine::InspectorPage
