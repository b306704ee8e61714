/*
 * Registers the machine's setup, then adds its loader, manager, window, panel and control types to
 * the caller's type registry.
 */
#include "games/slots/csd/register.h"

#include "engine/base/type.h"
#include "games/slots/csd/csd_controls.h"
#include "games/slots/csd/csd_loader.h"
#include "games/slots/csd/csd_window.h"

namespace hall {

void RegisterCsdSlots(Types& types) {
  RegisterCsdMachine();
  types.Add<CsdGameLoader, CsdTxManager, CsdSlotoWindow, CsdPlayerWindow, CsdHelpPanel, CsdButtonEvent,
            CsdBetSelect>();
}

}  // namespace hall
