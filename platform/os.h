// The operating system: quitting, the browser, the screen, the diagnostic log.
#pragma once

#include <string>

namespace mm::os {

void quit();                       // ends the app after this frame
void openWebsite();                // shows the maker's website in the system browser
const std::string& websiteAddress();
void keepScreenOn(bool on);
void log(const std::string& line);  // one line of the developer's diagnostic log

}  // namespace mm::os
