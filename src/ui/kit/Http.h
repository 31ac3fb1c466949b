// The one way kit code and its tests include cpp-httplib.
//
// The system's cpp-httplib is a compiled library (libcpp-httplib) built with
// TLS, zlib and brotli support; its header declares different members (in
// Request, ClientImpl, Server, ...) depending on those switches. Every file
// that includes the header must therefore see the same switches the library
// was built with, or the objects it creates and the library's code disagree on
// their layout and the heap or stack is corrupted ("free(): invalid pointer").
// The switches are those of the library's pkg-config file (cpp-httplib.pc).
#pragma once

#if defined(CPPHTTPLIB_HTTPLIB_H) && !defined(CPPHTTPLIB_OPENSSL_SUPPORT)
#error "httplib.h was included without the library's switches: include ui/kit/Http.h instead"
#endif

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif

#include <httplib.h>
