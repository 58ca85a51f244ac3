#pragma once
// The widget gallery for developers: a root view that makes one widget for every element of a
// layout file, by element name (Picture, Picture2, AnimPicture, Text, Button, ButtonEx,
// CheckButton, ListBox, ScrollBar, ButtonLevel), so that a screenshot shows each control in
// each look and recorded input can operate them.
//
// Besides the widget's own keys an element may say:
//   name="..."   the name the report uses
//   look="..."   Disabled (the widget is disabled), Normal (it reacts to the mouse), Hover or
//                Pressed (a button keeps that look); Checked (a check button starts checked);
//                Selected (a level button starts selected)
//   id="N"       a level button's id
// and a list box holds <Item wstrText="..."/> elements, its rows in order, and may say which
// row is selected with select="N".
#include "ui/view.h"

#include <string>
#include <vector>

class cXmlNode;

class cUiGallery : public cView {
public:
    cUiGallery();

    // Reads the layout from a file on disk, or else through the resource manager; false (with
    // a reason) when there is no layout to read.
    bool Load(const std::string& path, std::string& error);
    // Builds the widgets of a layout document.
    void Build(const cXmlNode& document);

    // One line per named widget: its type, state and values (check, value, selection), and one
    // for the cursor when there is one.
    std::string Report() const;
    iView* Find(const std::string& name) const;

private:
    struct Named {
        std::string name;
        iView* view;
    };
    iView* Make(const std::string& type, const cXmlNode& element);
    void AddItems(iView& view, const cXmlNode& element);
    void ApplyLook(iView& view, const cXmlNode& element);

    std::vector<Named> named_;
};
