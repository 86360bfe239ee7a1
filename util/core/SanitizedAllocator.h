#pragma once

// MT_SANITIZED_ALLOCATOR is defined where a sanitizer replaces the C
// library's allocator (AddressSanitizer, ThreadSanitizer or MemorySanitizer,
// with either compiler's way of saying so): code that keeps memory aside for
// reuse hands it to the allocator instead, so that the sanitizer sees every
// block's life.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                        \
    __has_feature(memory_sanitizer)
#define MT_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MT_SANITIZED_ALLOCATOR 1
#endif
