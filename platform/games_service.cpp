/*
 * Holds the one installed games service and the queue through which a service hands back results.
 * answer() appends a callback with its owner, and deliverAnswers() counts the queue once and runs
 * that many entries from the front through runAnswer().
 */
#include "platform/games_service.h"

#include <fmt/format.h>

#include "engine/core/process_state.h"

namespace platform {

namespace {
std::unique_ptr<GamesService> g_service;
const bool g_registered = engine::ProcessState::add("GamesService", [] { g_service.reset(); });

// expired() is also true for a weak_ptr that never had an owner. Ordering by owner tells them
// apart: only an empty pointer is equivalent to another empty one.
bool isEmptyOwner(const GamesService::Owner& owner) {
  GamesService::Owner none;
  return !owner.owner_before(none) && !none.owner_before(owner);
}
}  // namespace

const char* statusName(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success: return "Success";
    case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
    case SavedGameRequestStatus::InternalError: return "InternalError";
    case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError: return "BadInputError";
  }
  return "InternalError";
}

std::string SavedGameMetadata::toString() const {
  return fmt::format("{} ({}, modified {})", filename, description.empty() ? "no description" : description,
                     lastModifiedUnix);
}

GamesService* GamesService::current() {
  (void)g_registered;
  return g_service.get();
}

void GamesService::install(std::unique_ptr<GamesService> service) { g_service = std::move(service); }

void GamesService::answer(std::string what, Owner owner, std::function<void()> run) {
  bool owned = !isEmptyOwner(owner);
  pending_.push_back({std::move(what), std::move(owner), owned, std::move(run)});
}

void GamesService::runAnswer(size_t index) {
  if (index >= pending_.size()) return;
  // Moved out and erased before it runs, so a callback that queues or delivers more answers cannot
  // meet this one again.
  PendingAnswer a = std::move(pending_[index]);
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
  if (a.owned && a.owner.expired()) return;
  if (a.run) a.run();
}

void GamesService::deliverAnswers() {
  // Answers queued while these run (a load that opens, then reads) wait for the next call.
  for (size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) runAnswer(0);
}

}  // namespace platform
