#pragma once

// For the records' source files.

/// A record's field as a parameter of the same name, so that the two cannot drift apart.
#define LOG_FIELD(name)                                                                                                \
    { #name, name }
