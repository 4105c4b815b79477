// Start-up: the application's settings and the screens, with the title
// screen shown. Nothing else is created until it is first shown.
#pragma once

#include "shell/screens.h"

namespace zurk {

class Program {
  public:
    Program();

  private:
    Screens screens_;
};

} // namespace zurk
