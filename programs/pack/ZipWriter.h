#pragma once

#include <map>
#include <string>

namespace Pack {

// Writes a zip file with these entries, each the name of an entry and the file that holds its bytes. They are
// stored without compression and with one fixed date. A failure is an IoError.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace Pack
