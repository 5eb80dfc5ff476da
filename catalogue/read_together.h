#pragma once
// Reading several catalogue files as one state of the catalogue. konfig puts
// a change of several files in place by one rename per file; a program that
// reads the files one after the other could take one file from before such a
// change and another from after it, and then pair a gas vehicle with another
// car's comparison line.
//
// Readers need only read access, never write anything and never hold up a
// writer: they read, then check that the journal of a change is as it was
// and that every file is still the file they read (device, inode, size and
// modification time), and read again otherwise. A change under way is waited
// for through its journal (change_journal.h). A change whose writer ended
// half-way is read as the state it leaves: with a draft only, nothing was
// renamed and the files are the old state; with a complete journal, the new
// state is read through the journal's names (the files renamed already and
// the temporary files still waiting). Only konfig finishes such a change. So
// a reader on a read-only catalogue folder, or on a network share where locks
// are unreliable, still sees whole states only.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace catalogue {

// The bytes of each file read, none for a file that was missing.
using FileContents = std::map<std::string, std::optional<std::string>, std::less<>>;

// The line a screen shows while a reading waits for konfig's change, and the
// one it shows when it read a state that an interrupted change left.
inline constexpr const char* kWaitingLine = "Der Katalog wird gerade geändert \u2026";
inline constexpr const char* kInterruptedChangeLine =
    "Eine unterbrochene Änderung des Katalogs wartet darauf, von konfig abgeschlossen zu werden.";

// What a reading tells its caller besides the bytes.
struct ReadingNotes {
    // Called (once, on the reading's own thread) when the reading starts to
    // wait for a change under way.
    std::function<void()> waiting;
    // Set when the state read is the one an interrupted change left.
    bool interrupted_change = false;
};

// Reads `files` of `directory` as they all stood at one moment. A file that is
// missing is recorded as missing; one that cannot be read throws FileError
// (AccessDenied when it may not be read), as does a catalogue that keeps
// changing for longer than a writer ever takes (CatalogueBusy when a change
// holds it that long).
FileContents read_together(const std::filesystem::path& directory,
                           std::initializer_list<const char*> files,
                           ReadingNotes* notes = nullptr);

// Test seam: runs after each file has been read, with its name, so that a
// test can change the catalogue exactly between two files of one reading.
void set_read_together_hook(std::function<void(const char* file)> hook);

} // namespace catalogue
