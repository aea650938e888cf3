#pragma once
// For the tests that kill a child process at a known point of its SQLite work: once this has
// run, the first database file opened with one of the given open flags (SQLITE_OPEN_MAIN_JOURNAL,
// SQLITE_OPEN_WAL, ...) makes the process write oznaka and a line end to its standard output
// and stop there for good, so that the test kills it at that very point.
namespace StaniNaOtvaranju {

void Postavi(int zastavice, const char *oznaka);

} // namespace StaniNaOtvaranju
