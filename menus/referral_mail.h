// An invitation by mail: the referral code, the addresses and the message.
#pragma once

#include <string>

namespace game {

struct ReferralMail {
  std::string refCode;
  std::string emails;
  std::string subject;
  std::string content;
};

}  // namespace game
