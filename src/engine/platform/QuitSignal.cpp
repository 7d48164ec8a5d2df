/*
 * Turns SIGINT and SIGTERM into a flag to be polled.
 */
#include "engine/platform/QuitSignal.h"

#include <csignal>

namespace rovane {

namespace {
// The standard lets a signal handler write this type.
volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnQuitSignal(int) { g_requested = 1; }
}  // namespace

void QuitSignal::Install() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() { return g_requested != 0; }

void QuitSignal::Reset() { g_requested = 0; }

}  // namespace rovane
