#pragma once
// Reading several catalogue files as one state of the catalogue. konfig puts
// a change of several files in place by one rename per file; a program that
// reads the files one after the other could take one file from before such a
// change and another from after it, and then pair a gas vehicle with another
// car's comparison line.
//
// Readers need only read access and never hold up a writer: they read, then
// check that no journalled change was in progress and that every file is
// still the file they read (device, inode, size and modification time), and
// read again otherwise. A change in progress is waited for through its
// journal (change_journal.h). So a reader on a read-only catalogue folder, or
// on a network share where locks are unreliable, still sees whole states
// only.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace catalogue {

// The bytes of each file read, none for a file that was missing.
using FileContents = std::map<std::string, std::optional<std::string>, std::less<>>;

// Reads `files` of `directory` as they all stood at one moment, after an
// interrupted change has been finished. A file that is missing is recorded as
// missing; one that cannot be read throws FileError, as does a catalogue that
// keeps changing for longer than a writer ever takes.
FileContents read_together(const std::filesystem::path& directory,
                           std::initializer_list<const char*> files);

// Test seam: runs after each file has been read, with its name, so that a
// test can change the catalogue exactly between two files of one reading.
void set_read_together_hook(std::function<void(const char* file)> hook);

} // namespace catalogue
