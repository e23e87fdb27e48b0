#pragma once

namespace ok {

// Makes the calling thread's locale C.UTF-8 for the object's lifetime, and
// leaves every other thread alone. libarchive converts member names through
// the thread's locale; under the plain C locale non-ASCII names and link
// targets are lost, some silently. (Windows builds use wide names instead.)
// Holders on one thread may end in any order.
class ScopedUtf8Locale {
  public:
    ScopedUtf8Locale();
    ~ScopedUtf8Locale();
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

  private:
    void* _locale = nullptr;  // (the thread's, shared by its holders)
};

}  // namespace ok
