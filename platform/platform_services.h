// The stand-ins for a phone's services (adverts, purchases, games service,
// analytics, links, share sheet, device info). Each service lives in its own
// file pair in this folder; this header only names the folder's namespace.
#pragma once

namespace platform {}
