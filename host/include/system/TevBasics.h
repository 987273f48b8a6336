// What every other header of the host needs: the export marks and the result codes.
#pragma once

#include <cstdint>

#ifdef _WIN32
#define TEV_EXPORT __declspec(dllexport)
#define TEV_IMPORT __declspec(dllimport)
#else
#define TEV_EXPORT __attribute__((visibility("default")))
#define TEV_IMPORT __attribute__((visibility("default")))
#endif

#ifdef TEV_BUILDING_HOST
#define TEV_HOST_API TEV_EXPORT
#else
#define TEV_HOST_API TEV_IMPORT
#endif

/// The outcome of an operation: negative on failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;  ///< Nothing done, or nothing found.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }
