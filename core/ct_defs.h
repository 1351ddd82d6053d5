// Export macro of the executable's interface and the plug-in entry.
#pragma once

#include <cstdint>

/// Marks what the executable exports to the plug-ins (they link against it).
#define CT_API __attribute__((visibility("default")))

/// Declares a plug-in's entry point: `CT_PLUGIN_ENTRY bool tvlxMain(int reason)`.
#define CT_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))

typedef std::int64_t int64;
typedef std::uint64_t uint64;
