// The operating system: quitting, the browser, the screen, the diagnostic log.
#pragma once

#include <string>

namespace mm::os {

void quit();                       // ends the app after this frame
bool openWebsite();                // shows the maker's website in the system browser; false without one
const std::string& websiteAddress();
void keepScreenOn(bool on);
void log(const std::string& line);  // one line of the developer's diagnostic log

}  // namespace mm::os
