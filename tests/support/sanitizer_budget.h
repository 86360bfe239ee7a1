#pragma once

// A budget of processor time in a test is the shipped program's (the release
// build runs every test too). Under AddressSanitizer the same work takes
// about three times as long, so there the budget is three times as large.
// Never a budget on the clock: a busy machine stretches that (see
// cpu_time.h).

#if defined(__SANITIZE_ADDRESS__)
#define MT_SUPPORT_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MT_SUPPORT_UNDER_ASAN 1
#endif
#endif

#ifdef MT_SUPPORT_UNDER_ASAN
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The budget for work the shipped program does within `milliseconds`.
constexpr long long shippedBudgetMs(long long milliseconds)
{
    return kUnderAddressSanitizer ? 3 * milliseconds : milliseconds;
}
