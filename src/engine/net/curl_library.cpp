// libcurl and the TLS, name-lookup and login libraries it brings are loaded with the first request, since a game that
// is not joined to a school never makes one. These functions stand for the library's own, which the game is not linked
// with, and each finds its namesake on its first call.

#include <cstdarg>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <stdexcept>

namespace {

// Throws when the library or a function is missing, as when the network is.
void* Find(const char* function) {
    static void* const kLibrary = [] {
        void* opened = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!opened) throw std::runtime_error(fmt::format("libcurl is missing ({})", dlerror()));
        return opened;
    }();
    if (void* found = dlsym(kLibrary, function)) return found;
    throw std::runtime_error(fmt::format("libcurl lacks {}", function));
}

}  // namespace

// The library's function of the same name, found once.
#define QUIMBOR_REAL(name)                                                   \
    static const auto real = reinterpret_cast<decltype(&name)>(Find(#name)); \
    return real

// The two functions that take any value have an enumeration before it, as libcurl's own do; its values fit an int.
#pragma GCC diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long flags) {
    QUIMBOR_REAL(curl_global_init)(flags);
}
const char* curl_easy_strerror(CURLcode code) {
    QUIMBOR_REAL(curl_easy_strerror)(code);
}

CURL* curl_easy_init() {
    QUIMBOR_REAL(curl_easy_init)();
}
void curl_easy_cleanup(CURL* easy) {
    QUIMBOR_REAL(curl_easy_cleanup)(easy);
}
// As in libcurl itself, the option's number says the type of its value.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    static const auto real = reinterpret_cast<decltype(&curl_easy_setopt)>(Find("curl_easy_setopt"));
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(easy, option, va_arg(values, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = real(easy, option, va_arg(values, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = real(easy, option, va_arg(values, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = real(easy, option, va_arg(values, curl_off_t));
    } else {
        result = real(easy, option, va_arg(values, void*));
    }
    va_end(values);
    return result;
}
// Every value is read through a pointer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    static const auto real = reinterpret_cast<decltype(&curl_easy_getinfo)>(Find("curl_easy_getinfo"));
    va_list values;
    va_start(values, info);
    const CURLcode result = real(easy, info, va_arg(values, void*));
    va_end(values);
    return result;
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    QUIMBOR_REAL(curl_slist_append)(list, text);
}
void curl_slist_free_all(curl_slist* list) {
    QUIMBOR_REAL(curl_slist_free_all)(list);
}

CURLM* curl_multi_init() {
    QUIMBOR_REAL(curl_multi_init)();
}
CURLMcode curl_multi_cleanup(CURLM* multi) {
    QUIMBOR_REAL(curl_multi_cleanup)(multi);
}
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    QUIMBOR_REAL(curl_multi_add_handle)(multi, easy);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    QUIMBOR_REAL(curl_multi_remove_handle)(multi, easy);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    QUIMBOR_REAL(curl_multi_perform)(multi, running);
}
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    QUIMBOR_REAL(curl_multi_info_read)(multi, left);
}
CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeout, int* ready) {
    QUIMBOR_REAL(curl_multi_poll)(multi, extra, count, timeout, ready);
}

}  // extern "C"
