// The parallel port as the transfers see it: the driver start-up made, whether it opened the port, the
// timing and buffer settings, the clock, and the transfer running now.
#pragma once

#include "controller/handshake.h"
#include "controller/port_driver.h"
#include "controller/transfer_clock.h"
#include "controller/transfer_job.h"

namespace zantor {

struct PortLink {
  PortDriver* port = nullptr;  // none: no transfer is possible
  bool loaded = false;         // the driver opened the port
  TransferSettings settings;
  TransferClock* clock = nullptr;  // the wall clock unless a test gives another
  TransferJob* running = nullptr;  // the transfer on its worker now, if any
};

}  // namespace zantor
