#include "writers/curl_library.hpp"

#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace vellumark {

namespace {

#ifdef _WIN32
CurlFunctions linked_functions() {
    return {curl_global_init,  curl_easy_init,    curl_easy_setopt,  curl_easy_perform,
            curl_easy_getinfo, curl_easy_cleanup, curl_easy_strerror};
}
#else
// libcurl and the thirty-odd libraries it needs take longer to load than the
// rest of the program, and most runs download nothing: it is loaded only when
// a download starts. This is its name on Linux.
constexpr const char* CURL_LIBRARY = "libcurl.so.4";

template <typename Function>
void load_function(void* library, const char* name, Function& function) {
    void* address = dlsym(library, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("cannot find ") + name + " in " + CURL_LIBRARY);
    }
    function = reinterpret_cast<Function>(address);
}

CurlFunctions loaded_functions() {
    void* library = dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("cannot load ") + CURL_LIBRARY + ": " +
                                 (reason != nullptr ? reason : "unknown error"));
    }
    // Once complete, the library stays loaded for the rest of the program's life.
    CurlFunctions functions{};
    try {
        load_function(library, "curl_global_init", functions.global_init);
        load_function(library, "curl_easy_init", functions.easy_init);
        load_function(library, "curl_easy_setopt", functions.easy_setopt);
        load_function(library, "curl_easy_perform", functions.easy_perform);
        load_function(library, "curl_easy_getinfo", functions.easy_getinfo);
        load_function(library, "curl_easy_cleanup", functions.easy_cleanup);
        load_function(library, "curl_easy_strerror", functions.easy_strerror);
    } catch (...) {
        dlclose(library);
        throw;
    }
    return functions;
}
#endif

}  // namespace

const CurlFunctions& curl_functions() {
#ifdef _WIN32
    static const CurlFunctions functions = linked_functions();
#else
    // A failed load throws out of the initialisation, so the next use tries again.
    static const CurlFunctions functions = loaded_functions();
#endif
    return functions;
}

}  // namespace vellumark
