#pragma once
// Helpers for the interface tests: a root view that opens like a menu, the mouse moved and its
// buttons delivered through the input list as the frame loop does, one frame of updates.
#include "engine/input.h"
#include "engine/timer.h"
#include "resources/xml.h"
#include "test_files.h"
#include "ui/input_list.h"
#include "ui/view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// An element written in ASCII XML, parsed as the game reads its layouts.
inline std::unique_ptr<cXmlNode> layoutElement(const std::string& xml) {
    const std::string bytes = utf16File(xml);
    return std::make_unique<cXmlNode>(bytes.data(), bytes.size());
}

struct UiRoot : cView {
    UiRoot() : cView(nullptr) {}
    void open() {
        ParentShown();
        ParentActivated();
    }
};

struct UiTest : ::testing::Test {
    UiRoot root;

    void SetUp() override {
        Input = InputState{};
        InterfaceStep = 1;
        FrameStep = 1;
    }
    // One frame: the views update (hover follows the mouse), then the poll's events arrive.
    void frame() { root.Update(); }
    static void mouseAt(int x, int y) {
        Input.mouseX = x;
        Input.mouseY = y;
    }
    static void send(MouseEvent event) { inputList().deliver(event); }
    void click() {
        send(MouseEvent::LeftDown);
        frame();
        send(MouseEvent::LeftUp);
        frame();
    }
};
