#pragma once
// The client's boot as the lumeva program makes it, without its window: every port gets its
// real implementation, the frame services and the asset facade's package are set up, the
// launch settings put in place, the sound started (headless or on a device), the boot scenes
// and the screen shell registered, and the start scene asked for as the only scene. The
// frames then run on the engine loop (the start scene opens in the first of them).

#include <string>

#include "app/launch/LaunchOptions.h"

namespace App {

struct ClientFolders {
  std::string uiBuilt;         // the built content: templates' art, configuration objects
  std::string sceneTemplates;  // the scene templates
};

class ClientBoot {
 public:
  // Throws what Launch::Apply throws; nothing has run then.
  static void Start(const LaunchOptions& options, const ClientFolders& folders);
};

}  // namespace App
