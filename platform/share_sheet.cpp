/*
 * Keeps each share request in a process-wide list and logs all of it but the text; requests()
 * returns a live reference.
 */
#include "platform/share_sheet.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace platform {

namespace {
std::vector<ShareRequest> g_requests;
// Hands ProcessState a callback that empties the list.
const bool g_registered = engine::ProcessState::add("ShareSheet", [] { g_requests.clear(); });
}  // namespace

void ShareSheet::share(const ShareRequest& request) {
  (void)g_registered;
  g_requests.push_back(request);
  engine::log::info("share sheet (kept on this machine): {} as {}, \"{}\"", request.fileUrl, request.mimeType,
                    request.subject);
}

const std::vector<ShareRequest>& ShareSheet::requests() { return g_requests; }

}  // namespace platform
