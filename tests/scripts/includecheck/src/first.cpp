/*
 * Defines a global string-to-int map, including both headers it needs.
 */
#include <map>
#include <string>

std::map<std::string, int> firstCounts;
