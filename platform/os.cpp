#include "platform/os.h"

#include "platform/engine.h"

namespace mm::os {

void quit() { Engine::current().host().quit(); }
bool openWebsite() { return Engine::current().host().openUrl(websiteAddress()); }
const std::string& websiteAddress() { return Engine::current().options().website; }
void keepScreenOn(bool on) { Engine::current().host().keepScreenOn(on); }
void log(const std::string& line) { Engine::current().log(line); }

}  // namespace mm::os
