#include "app/huge_page_heap.hpp"

#include <cstdlib>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace vellumark {

// A run holds a whole export's text in memory, and each 4 KiB page of it costs
// a page fault on first use; on a virtual machine those faults take longer
// than reading the export. glibc advises the kernel to back its heap with 2 MiB
// pages when this tunable is set, but reads tunables only from the environment
// at start: hence the new start.
void restart_with_huge_page_heap(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr const char* NAME = "GLIBC_TUNABLES";
    constexpr const char* HUGE_PAGES = "glibc.malloc.hugetlb=1";
    const char* current = std::getenv(NAME);
    const std::string before = current == nullptr ? "" : current;
    // Present at all, whatever its value: the user's choice, or our own start.
    if (before.find("glibc.malloc.hugetlb") != std::string::npos) {
        return;
    }
    const std::string tunables = before.empty() ? HUGE_PAGES : before + ":" + HUGE_PAGES;
    if (setenv(NAME, tunables.c_str(), 1) != 0) {
        return;
    }
    // The program's own path, not the /proc link, so that it keeps its name.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        execv(path, argv);
    }
    if (current == nullptr) {
        unsetenv(NAME);
    } else {
        setenv(NAME, before.c_str(), 1);
    }
#else
    (void)argv;
#endif
}

}  // namespace vellumark
