#include "app/huge_page_heap.hpp"

#include <cstdlib>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/auxv.h>
#include <unistd.h>
#endif

namespace vellumark {

#if defined(__linux__) && defined(__GLIBC__)
namespace {

constexpr const char* TUNABLES = "GLIBC_TUNABLES";
constexpr const char* HUGE_PAGES = "glibc.malloc.hugetlb=1";
// Set for the new start only. It holds what GLIBC_TUNABLES held before ("-"
// when unset, "=" and the value otherwise), so that the programs this one
// opens, a browser say, inherit the user's environment rather than ours. It
// also marks the new start, which never starts again: glibc may ignore or
// remove the tunable itself.
constexpr const char* RESTARTED = "VELLUMARK_HUGE_PAGE_RESTART";

void restore_tunables(const std::string& saved) {
    if (saved.empty() || saved[0] != '=') {
        unsetenv(TUNABLES);
    } else {
        setenv(TUNABLES, saved.c_str() + 1, 1);
    }
}

// True when starting again by the program's path could not work: a secure
// start (set-user-ID, capabilities) ignores tunables, and a start through an
// explicit loader ("ld-linux-x86-64.so.2 program ...") has the loader as its
// path and no interpreter base.
bool cannot_restart() { return getauxval(AT_SECURE) != 0 || getauxval(AT_BASE) == 0; }

}  // namespace
#endif

// A run holds a whole export's text in memory, and each 4 KiB page of it costs
// a page fault on first use; on a virtual machine those faults take longer
// than reading the export. glibc advises the kernel to back its heap with 2 MiB
// pages when this tunable is set, but reads tunables only from the environment
// at start: hence the new start.
void restart_with_huge_page_heap(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    if (const char* restarted = std::getenv(RESTARTED)) {
        // glibc has read the tunables by now.
        restore_tunables(restarted);
        unsetenv(RESTARTED);
        return;
    }
    const char* current = std::getenv(TUNABLES);
    const std::string before = current == nullptr ? "" : current;
    // A user's own setting of the tunable stands, whatever its value.
    if (before.find("glibc.malloc.hugetlb") != std::string::npos || cannot_restart()) {
        return;
    }
    // The program's own path, not the /proc link, so that it keeps its name.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return;
    }
    path[length] = '\0';
    const std::string saved = current == nullptr ? "-" : "=" + before;
    const std::string tunables = before.empty() ? HUGE_PAGES : before + ":" + HUGE_PAGES;
    if (setenv(RESTARTED, saved.c_str(), 1) == 0 && setenv(TUNABLES, tunables.c_str(), 1) == 0) {
        execv(path, argv);
    }
    // Not started again: go on as before, with ordinary pages.
    unsetenv(RESTARTED);
    restore_tunables(saved);
#else
    (void)argv;
#endif
}

}  // namespace vellumark
