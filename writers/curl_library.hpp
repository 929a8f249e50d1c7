#pragma once

#include <curl/curl.h>

namespace vellumark {

// The libcurl functions the downloader calls.
struct CurlFunctions {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
};

// libcurl, loaded on first use where the program does not link it; throws
// std::runtime_error with the reason when it cannot be loaded.
const CurlFunctions& curl_functions();

}  // namespace vellumark
