#pragma once
// The views that are drawn, in drawing order: depth ascending, equal depths in the order the
// views were made (so that runs and screenshots repeat). A view enters when it becomes
// displayed; one that has stopped being displayed leaves the next time the list is walked.
#include <cstddef>
#include <cstdint>
#include <vector>

class iView;
class GE_Render;

class DisplayList {
public:
    // Enters the view at its current depth; a view already in the list stays where it is.
    void add(iView* view);
    void remove(iView* view);
    bool contains(const iView* view) const;
    // Moves a view in the list to a new depth (the caller changes the depth between the two).
    void reposition(iView* view);
    size_t size() const;
    bool empty() const { return size() == 0; }

    // Draws every view still displayed, dropping the others.
    void draw(GE_Render& render);
    // The entries in drawing order, some of them possibly no longer displayed (or null while a
    // walk runs): readers check isDisplayed.
    const std::vector<iView*>& entries() const { return views_; }

private:
    void insertSorted(iView* view);
    void compact();

    std::vector<iView*> views_;     // sorted; null where a view left during a walk
    std::vector<iView*> entering_;  // views that entered during a walk
    int walkDepth_ = 0;
};

DisplayList& displayList();
