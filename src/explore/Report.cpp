/*
 * Builds the whole text in a string stream, summary line first and findings last, leaving out
 * optional parts that are empty.
 */
#include "explore/Report.h"

#include <sstream>

namespace explore {

std::string formatReport(const ExploreReport& report) {
  std::ostringstream out;
  // Adding 0.5 before the cast rounds to the nearest second: 12.6 becomes 13.1, then 13.
  out << report.scene << ": " << report.states << " states, " << report.probes << " runs, "
      << static_cast<int>(report.seconds + 0.5) << " s"
      << (report.cut ? ", cut by its bounds" : ", every state tried");
  if (report.known > 0) out << ", " << report.known << " taps known and not made again";
  out << '\n';
  if (!report.reached.empty()) {
    out << "  reached:";
    // The set yields its names in text order, so "page 10" comes before "page 2".
    for (const std::string& screen : report.reached) out << ' ' << screen << ';';
    out << '\n';
  }
  for (const std::string& state : report.statePaths) out << "  state " << state << '\n';
  for (const std::string& note : report.notes) out << "  note: " << note << '\n';
  for (const std::string& allowed : report.allowed) out << "  allowed: " << allowed << '\n';
  int n = 0;
  for (const Finding& f : report.findings) {
    out << "  FINDING " << ++n << ", " << f.kind << ": " << f.what << '\n';
    out << "    path:";
    if (f.path.empty()) out << " (the scene's start)";
    for (const std::string& m : f.path) out << ' ' << m << ';';
    out << '\n';
  }
  // Allowed findings don't count here: a report holding only those still ends with this line.
  if (report.findings.empty()) out << "  no findings\n";
  return out.str();
}

}  // namespace explore
