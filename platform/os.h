// The operating system: quitting, the browser, the screen, the diagnostic log.
#pragma once

#include <string>

#include "platform/host.h"

namespace mm::os {

void quit();              // ends the app after this frame
UrlOpen openWebsite();    // starts showing the maker's website in the system browser
UrlOpen websiteOpened();  // how that went: Pending until the browser (or its absence) is known
const std::string& websiteAddress();
void keepScreenOn(bool on);
void log(const std::string& line);  // one line of the developer's diagnostic log

}  // namespace mm::os
