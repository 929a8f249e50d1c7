/*
 * Starts the windowed converter. When start-up throws, it prints and reports the failure, then
 * waits for Enter on a terminal before exiting with 1.
 */
#include <QMainWindow>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ui/converter_app.hpp"
#include "ui/display_check.hpp"
#include "ui/guarded_application.hpp"

#if defined(_WIN32)
#include <io.h>
#define VELLUMARK_ISATTY _isatty
#else
#include <unistd.h>
#define VELLUMARK_ISATTY isatty
#endif

namespace {

int run_window(int& argc, char** argv) {
    // A missing display becomes an exception, so it takes the same error path as any other
    // start-up failure.
    if (const auto problem = vellumark::missing_display()) {
        throw std::runtime_error(*problem);
    }
    vellumark::GuardedApplication application(argc, argv);
    QMainWindow root;
    vellumark::ConverterApp app(root);
    root.show();
    std::cout << "Vellumark starting...\n"
              << "GUI window should be visible now." << std::endl;
    return application.exec();
}

// The prompt keeps a console window open long enough to read the error; with
// no one at a terminal there is nobody to press Enter, so nothing waits.
void wait_for_enter() {
    std::cout << "Press Enter to exit..." << std::flush;
    // File descriptor 0 is standard input; only a terminal there can answer the prompt.
    if (VELLUMARK_ISATTY(0) != 0) {
        std::string line;
        std::getline(std::cin, line);
    } else {
        std::cout << std::endl;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run_window(argc, argv);
    } catch (const std::exception& failure) {
        std::cout << "Error starting application: " << failure.what() << std::endl;
        // Called inside the catch block, where the caught exception is still the current one.
        vellumark::report_current_failure("Error starting application");
    } catch (...) {
        std::cout << "Error starting application: unknown failure" << std::endl;
        vellumark::report_current_failure("Error starting application");
    }
    wait_for_enter();
    return 1;
}
