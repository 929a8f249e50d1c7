/*
 * Keeps exceptions from leaving Qt's event dispatch. notify catches anything a handler throws and
 * passes it to report_current_failure, which rethrows it to learn its type, then prints the
 * demangled type name and message to standard error.
 */
#include "ui/guarded_application.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

namespace vellumark {

namespace {

std::string readable_type_name(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so std::free releases it; on failure the result is
    // null, status is nonzero and the mangled name is printed instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report_current_failure("Exception in event handler");
        return false;
    }
}

void report_current_failure(const char* context) {
    std::cerr << context << ":\n";
    try {
        // Rethrowing the exception being handled is how its type is recovered; with no active
        // exception this calls std::terminate.
        throw;
    } catch (const std::exception& failure) {
        std::cerr << readable_type_name(typeid(failure)) << ": " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "unknown failure" << std::endl;
    }
}

}  // namespace vellumark
