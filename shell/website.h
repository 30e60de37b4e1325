// Buttons that open the maker's website; nothing else changes.
#pragma once

#include "platform/object.h"
#include "platform/os.h"

namespace mm {

class WebsiteButton : public Component {
public:
    void RedirecttoWebsite() { os::openWebsite(); }
};

class WebsiteRedirectScript : public WebsiteButton {
public:
    MM_COMPONENT(WebsiteRedirectScript)
};

class WebsiteRedirectScript2 : public WebsiteButton {
public:
    MM_COMPONENT(WebsiteRedirectScript2)
};

class Length2_Web : public Component {
public:
    MM_COMPONENT(Length2_Web)
    void OpenWeb() { os::openWebsite(); }
};

}  // namespace mm
