// The readers' allocations: libarchive's when one fails (a clean failure,
// never a crash), and how large the RAR library's get. Built with the
// linker's --wrap=calloc and --wrap=malloc, so that this program sees and
// decides the allocations of the libraries linked into it.
//
// CVE-2026-14164: the RAR5 reader freed its window buffers for the next
// file and, when allocating them again failed, left a pointer to the freed
// filter buffer behind, which it freed a second time when the archive was
// closed (fixed in libarchive 3.8.8).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "extraction_sandbox.h"
#include "rar5_builder.h"

extern "C" void* __real_calloc(std::size_t count, std::size_t size);
extern "C" void* __real_malloc(std::size_t size);

namespace {

// Large allocations (a RAR5 window is 128 KiB at least) past this many fail.
std::atomic<int> large_allocations_allowed{-1};  // -1: none fail

// The largest allocation asked for since it was last set to 0.
std::atomic<std::size_t> largest_allocation{0};

void note_allocation(std::size_t size) {
    std::size_t largest = largest_allocation.load();
    while (size > largest && !largest_allocation.compare_exchange_weak(largest, size)) {
    }
}

}  // namespace

extern "C" void* __wrap_malloc(std::size_t size) {
    note_allocation(size);
    return __real_malloc(size);
}

extern "C" void* __wrap_calloc(std::size_t count, std::size_t size) {
    note_allocation(count * size);
    if (count * size >= (128u << 10) && large_allocations_allowed.load() >= 0 &&
        large_allocations_allowed.fetch_sub(1) <= 0)
        return nullptr;
    return __real_calloc(count, size);
}

namespace ok {
namespace {

namespace fs = std::filesystem;

TEST(AllocationFailure, Rar5WindowForTheNextFileFailsCleanly) {
    const fs::path archive =
        fs::path(OK_TEST_ARCHIVES) / "test_read_format_rar5_multiple_files.rar";
    if (!fs::exists(archive))
        GTEST_SKIP() << "libarchive's test archives not found at " << OK_TEST_ARCHIVES;
    testing::ExtractionSandbox sandbox;
    // libarchive reads a RAR split in plain pieces (UnRAR every other RAR).
    const std::string bytes = testing::read_bytes(archive);
    testing::write_bytes(sandbox.temp / "pieces.rar.001", bytes.substr(0, bytes.size() / 2));
    testing::write_bytes(sandbox.temp / "pieces.rar.002", bytes.substr(bytes.size() / 2));
    const fs::path first = sandbox.temp / "pieces.rar.001";
    // The first file gets its window and filter buffers; the second one's fail.
    large_allocations_allowed = 2;
    const std::string failure = sandbox.extract_file(first);
    large_allocations_allowed = -1;
    EXPECT_NE(failure, "");
    EXPECT_EQ(fs::file_size(sandbox.dest / "test1.bin"), 4096u);
    EXPECT_FALSE(fs::exists(sandbox.dest / "test3.bin"));
    // And with memory enough, the same archive extracts whole.
    EXPECT_EQ(sandbox.extract_file(first), "");
}

// A member whose dictionary is above the bound is refused from its header
// alone: the RAR library is never asked for its window (4 GiB, allocated
// and cleared whole in a solid stream), not even while the refusal is on
// its way to the loop.
TEST(AllocationFailure, RarWindowAboveTheBoundIsNeverAllocated) {
    testing::ExtractionSandbox sandbox;
    const std::string bytes = testing::Rar5Builder()
                                  .solid_with_dictionary(15)  // 128 KiB << 15: 4 GiB
                                  .method(3)
                                  .file("packed.bin", std::string(64, 'x'))
                                  .bytes();
    largest_allocation = 0;
    EXPECT_THAT(sandbox.extract(bytes, ".rar"), ::testing::HasSubstr("dictionary of 4096 MiB"));
    EXPECT_LT(largest_allocation.load(), std::size_t{1} << 30);
    EXPECT_FALSE(fs::exists(sandbox.dest / "packed.bin"));
}

}  // namespace
}  // namespace ok
