// The platform's share sheet, as this desktop has none: a request to share a
// file is logged and kept (tests and a curious player can see what would have
// been shared); nothing leaves the machine.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ShareRequest {
  std::string fileUrl;  // "file://" and the file's full path
  std::string subject;
  std::string text;
  std::string mimeType;
};

class ShareSheet {
 public:
  static void share(const ShareRequest& request);
  // Every request of this process, oldest first.
  static const std::vector<ShareRequest>& requests();
};

}  // namespace platform
