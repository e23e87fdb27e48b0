#pragma once

// The format readers. Reached only through extract_archive's dispatch table.

#include <string>

#include "archive_handler.h"

namespace ok::detail {

void _extract_szip(const std::string& src, const std::string& dest, const ProgressCallback& progress);
void _extract_zip(const std::string& src, const std::string& dest, const ProgressCallback& progress);
void _extract_7z(const std::string& src, const std::string& dest, const ProgressCallback& progress);
void _extract_rar(const std::string& src, const std::string& dest, const ProgressCallback& progress);

}  // namespace ok::detail
