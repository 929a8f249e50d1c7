#pragma once

namespace vellumark {

// Where the C library can map the heap with huge pages (glibc on Linux),
// starts the program again with that setting unless it is already there, and
// then never returns; anywhere else, and when the new start fails, it returns
// and the program goes on with ordinary pages. Call it first thing in main.
void restart_with_huge_page_heap(char** argv);

}  // namespace vellumark
