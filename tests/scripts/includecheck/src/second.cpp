#include <string>

// std::map comes only from <map>, which the first source of the batch includes.
std::map<std::string, int> secondCounts;
