#pragma once
// The process's own memory figures, for the log: what a long run writes there shows whether the
// memory grows from day to day.

struct ProcessMemory {
    long residentKiB = -1;  // resident now; -1 where the system does not tell
    long peakKiB = -1;      // the highest resident figure of the run so far
};

// Both figures; reads a small file of the system, so it belongs where a day is built, never in
// the frame.
ProcessMemory processMemory();
// The peak alone: one system call, no file and no allocation.
long peakResidentKiB();
