#pragma once
// The user's settings file: texts under a section and a key. Values are UTF-8.
#include <string>
#include <vector>

namespace platform {

// False when the key is missing; text is then left alone.
bool readProfileText(const char* section, const char* key, std::string& text);
void writeProfileText(const char* section, const char* key, const char* text);
std::vector<std::string> profileKeys(const char* section);

// The file behind the calls above; an empty path goes back to the user's own file.
void setProfileFile(const char* path);
std::string profileFile();

}  // namespace platform
