#pragma once
// Replacing a file so that a crash, a kill or a full disk at any moment leaves either the old
// file or the new one, never a mixture: the bytes go to NAME.tmp, every write is checked, the
// file is synced, renamed over NAME and the folder is synced.
#include "settings/save_storage.h"

#include <string>
#include <string_view>

// folder ends with '/'. On failure NAME is untouched, the temporary file removed and `error`
// says which step failed and why.
bool replaceFileDurably(SaveStorage& storage, const std::string& folder, const std::string& name,
                        std::string_view bytes, std::string& error);

// Writes a copy of damaged bytes beside NAME as NAME.bad, or NAME.bad.2, NAME.bad.3 ... when
// that exists; an existing copy is never replaced. Returns the name written, or empty with
// `error` set.
std::string keepDamagedCopy(SaveStorage& storage, const std::string& folder, const std::string& name,
                            std::string_view bytes, std::string& error);

// Moves NAME aside to the first free NAME.bad, NAME.bad.2 ... name without copying it (a file
// too large to read). Returns the name given, or empty with `error` set.
std::string moveDamagedAside(SaveStorage& storage, const std::string& folder, const std::string& name,
                             std::string& error);
