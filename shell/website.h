// Buttons that open the maker's website behind the grown-ups' gate (games/common/gate.h).
#pragma once

#include "games/common/gate.h"
#include "platform/object.h"

namespace mm {

class WebsiteButton : public Component {
public:
    void RedirecttoWebsite() { common::gate::toWebsite(); }
};

class WebsiteRedirectScript : public WebsiteButton {
public:
    MM_COMPONENT(WebsiteRedirectScript)
};

class WebsiteRedirectScript2 : public WebsiteButton {
public:
    MM_COMPONENT(WebsiteRedirectScript2)
};

}  // namespace mm
