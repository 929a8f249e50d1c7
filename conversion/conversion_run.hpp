#pragma once

#include "model/conversion_host.hpp"
#include "model/conversion_options.hpp"
#include "writers/download_limits.hpp"

namespace vellumark {

// The conversion run: reads the chosen exports, merges them without
// duplicates (WXR records first), filters, writes every remaining post in
// every chosen format and the index page, and reports through `host`. The
// settings are read when used, so changes made during the run apply from
// their next use. It ends with exactly one box: an error, a warning or the
// success summary.
void convert(const ConversionOptions& options, ConversionHost& host);

// The same with other limits for the image downloads (the tests and the
// benchmark compare with one download at a time).
void convert(const ConversionOptions& options, ConversionHost& host, const DownloadLimits& limits);

}  // namespace vellumark
