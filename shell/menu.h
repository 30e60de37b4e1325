// The launcher component of the title screen and the topics screen.
#pragma once

#include <string>

#include "platform/object.h"

namespace mm {

class Menu : public Component {
public:
    MM_COMPONENT(Menu)
    Ref<Object> closePanel;  // the quit confirmation, with Yes -> yes and No -> no

    void start() override;
    void Play();                               // opens the topics screen
    void LoadLvlMenu(const std::string& lvl);  // enters a game; the launcher's music goes
    void Close();
    void yes();
    void no();
    void quorelSite();  // behind the grown-ups' gate
    void OpenCorner();  // the grown-ups' corner, behind the gate
    void fields(FieldVisitor& f) override { f("closePanel", closePanel); }
};

}  // namespace mm
