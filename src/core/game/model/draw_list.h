#pragma once
// The placed objects of the level in drawing order: lower on the screen is drawn later.
#include <vector>

class cObject;

using DrawList = std::vector<cObject*>;

// Stable sort by the y of GetPosition ascending; equal rows put the greater identity key first.
void SortDrawList(DrawList& list);
void RemoveFromDrawList(DrawList& list, const cObject* object);
