// The cross builds have no compiled libstb for their system: the implementation is compiled here
// from Debian's header (the native build links Debian's libstb instead).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
