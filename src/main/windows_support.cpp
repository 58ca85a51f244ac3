/*
 * Wraps the Windows calls the entry needs: the executable's folder and the arguments are read
 * through the wide-character API and turned into UTF-8, and the parent's console is borrowed when
 * output has nowhere to go.
 */
#include "windows_support.h"

#include "platform/files.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

std::string windowsExecutableFolder() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A result of 0 is a failure, and one that fills the buffer means the path was cut short; both
    // fall back to the current folder.
    if (n == 0 || n >= path.size()) return ".";
    path.resize(n);
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? "." : utf8FromWide(path.substr(0, slash));
}

std::vector<std::string> windowsArguments() {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return args;
    // Entry 0 is the program's own path, skipped as argv + 1 skips it elsewhere.
    for (int i = 1; i < count; ++i) args.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

void windowsUseParentConsole() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
