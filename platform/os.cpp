/*
 * Passes each request on to the current engine: its host does the system work, its options hold
 * the website address, its log takes the lines.
 */
#include "platform/os.h"

#include "platform/engine.h"

namespace mm::os {

void quit() { Engine::current().host().quit(); }
UrlOpen openWebsite() { return Engine::current().host().openUrl(websiteAddress()); }
UrlOpen websiteOpened() { return Engine::current().host().urlOpened(); }
const std::string& websiteAddress() { return Engine::current().options().website; }
void keepScreenOn(bool on) { Engine::current().host().keepScreenOn(on); }
void log(const std::string& line) { Engine::current().log(line); }

}  // namespace mm::os
