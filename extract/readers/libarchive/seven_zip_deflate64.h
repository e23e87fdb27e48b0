#pragma once

namespace ok {

// Gives libarchive's 7z reader our Deflate64 decoder (through the hooks of
// our patch to it), once for the process: 7-Zip makes 7z archives with
// Deflate64, which libarchive cannot decode itself.
void give_libarchive_deflate64();

}  // namespace ok
