/*
 * Sends each diagnostic line to one replaceable process-wide sink, created on first use.
 */
#include "engine/scene/Log.h"

#include <cstdio>

namespace eng {
namespace {
void StderrSink(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
LogSink& Sink() {
  static LogSink sink = StderrSink;
  return sink;
}
}  // namespace

void LogLine(std::string_view line) {
  if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  // An empty sink restores standard error, so callers can pass one to reset.
  Sink() = sink ? std::move(sink) : LogSink(StderrSink);
  return previous;
}

}  // namespace eng
