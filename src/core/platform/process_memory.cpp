#include "platform/process_memory.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#endif

long peakResidentKiB() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_maxrss;  // KiB on Linux
#endif
    return -1;
}

ProcessMemory processMemory() {
    ProcessMemory memory;
    memory.peakKiB = peakResidentKiB();
#if defined(__linux__)
    // statm: the sizes in pages, the whole program first, then what is resident.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long pages = 0;
        long residentPages = 0;
        if (std::fscanf(statm, "%ld %ld", &pages, &residentPages) == 2)
            memory.residentKiB = residentPages * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(statm);
    }
    // The system updates its peak figure lazily: it may lag behind the resident one.
    if (memory.residentKiB > memory.peakKiB) memory.peakKiB = memory.residentKiB;
#endif
    return memory;
}
