#pragma once
// The drawn art set (world 1's restaurant, counter, tables and chairs, one customer type and the
// waiter). Pictures listed here are drawn for real; every other picture gets a placeholder.
#include <set>
#include <string>

namespace content {

std::set<std::string> artPaths();

}  // namespace content
