#pragma once
// Score sums that cannot overflow: a sum past the int's range stops at its end.
#include <climits>

inline int addScores(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}
