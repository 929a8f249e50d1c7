#include <QMainWindow>
#include <exception>
#include <iostream>
#include <string>

#include "ui/converter_app.hpp"
#include "ui/guarded_application.hpp"

namespace {

int run_window(int& argc, char** argv) {
    vellumark::GuardedApplication application(argc, argv);
    QMainWindow root;
    vellumark::ConverterApp app(root);
    root.show();
    std::cout << "Vellumark starting...\n"
              << "GUI window should be visible now." << std::endl;
    return application.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run_window(argc, argv);
    } catch (const std::exception& failure) {
        std::cout << "Error starting application: " << failure.what() << std::endl;
        vellumark::report_current_failure("Error starting application");
    } catch (...) {
        std::cout << "Error starting application: unknown failure" << std::endl;
        vellumark::report_current_failure("Error starting application");
    }
    std::cout << "Press Enter to exit..." << std::flush;
    std::string line;
    std::getline(std::cin, line);
    return 1;
}
