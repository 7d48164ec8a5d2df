/*
 * Builds "seam: call" as the key, warns the first time an object meets it and stays silent on
 * repeats.
 */
#include "game/core/Seam.h"

#include "engine/log/Log.h"

namespace rovane {

void Seam::NotWired(std::string_view seam, std::string_view call) const {
  std::string name = std::string(seam) + ": " + std::string(call);
  if (warned_.contains(name)) return;
  Log::Warning("not wired yet: " + name);
  warned_.insert(std::move(name));
}

}  // namespace rovane
