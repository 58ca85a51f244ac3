// Any bytes as an interface layout: every kind of widget the menus and panels are made of reads
// its element (the widget gallery makes one per element), then shows, updates and draws.
#include "resources/xml.h"
#include "ui/gallery.h"
#include "ui_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzResources resources;
    const cXmlNode document(data, size, "fuzz");
    cUiGallery gallery;
    gallery.Build(document);
    gallery.ParentShown();
    gallery.ParentActivated();
    runFrames(gallery, 3);
    gallery.Report();
    return 0;
}
